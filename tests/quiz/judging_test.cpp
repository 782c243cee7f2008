// Judging clicks on the map picture and on labels, the wrong-click flash, hard mode's
// reveal, Skip and "Names disappear".

#include "framework/services.h"
#include "keys/the_colors.h"
#include "map/moris_the_map.h"
#include "map/the_pointers.h"
#include "map/wally_the_window.h"
#include "quiz/customise_test.h"
#include "quiz/tom_the_test.h"
#include "quiz_fixture.h"
#include "input.h"

namespace {

class Judging : public QuizFixture {
 protected:
  // A countries test on Africa, the sounds heard so far forgotten.
  void StartOnAfrica(Setup setup) {
    OpenMap("PoliticalMapsAfrica");
    if (!setup.kind) setup.kind = Kind::Countries;
    StartTest(setup);
    TakeSounds();
  }
  const fw::Ref<fw::StaticText>& Name(int place) { return ThePointers::CountryText[size_t(place)]; }
  const fw::Ref<fw::StaticText>& Capital(int place) { return ThePointers::CityText[size_t(place)]; }
  std::vector<QString> Sounds(std::initializer_list<const char*> files) {
    std::vector<QString> out;
    for (const char* f : files) out.push_back(f);
    return out;
  }
};

TEST_F(Judging, ARightClickPlaysYesShowsTheNameAndAsksTheNextQuestion) {
  StartOnAfrica({});
  const int asked = tom().MasterNumber;
  ASSERT_FALSE(Name(asked)->Visible());
  AnswerRight();
  EXPECT_EQ(TakeSounds(), Sounds({"yes.aif"}));
  EXPECT_TRUE(Name(asked)->Visible());
  EXPECT_NE(tom().MasterNumber, asked);
  EXPECT_EQ(tom().IncorrectClickCount, 0);
  EXPECT_EQ(tom().Areas.size(), 53u);
}

TEST_F(Judging, AClickOnNoPlaceOnlyPlaysNo) {
  StartOnAfrica({.kind = Kind::Countries, .hardMode = true, .wrongClicks = 1});
  const int asked = tom().MasterNumber;
  const size_t toHide = tom().AreasToHide.size();
  ClickAt(PointOfNoPlace());
  EXPECT_EQ(TakeSounds(), Sounds({"no.aif"}));
  EXPECT_EQ(tom().MasterNumber, asked);
  EXPECT_EQ(tom().IncorrectClickCount, 0);
  EXPECT_TRUE(tom().IncorrectArray.empty());
  EXPECT_EQ(tom().ChanceCounter, 0);
  EXPECT_EQ(tom().AreasToHide.size(), toHide);
  EXPECT_EQ(fakes.clock->Pending(), 0u) << "no flash timer";
}

TEST_F(Judging, WrongClicksCountOneMissAndFlashTheChosenName) {
  StartOnAfrica({});
  const int asked = tom().MasterNumber;
  int chosen = -1;
  for (int i = 0; i < 3; ++i) chosen = AnswerWrong();
  EXPECT_EQ(TakeSounds(), Sounds({"no.aif", "no.aif", "no.aif"}));
  EXPECT_EQ(tom().MasterNumber, asked) << "soft mode never moves on";
  EXPECT_EQ(tom().IncorrectClickCount, 1);
  EXPECT_EQ(tom().IncorrectArray, std::vector<int>{asked});
  EXPECT_EQ(tom().AreasToHide, std::vector<int>(3, chosen));
  EXPECT_TRUE(Name(chosen)->Visible());
  EXPECT_EQ(Name(chosen)->TextColor(), TheColors::IncorrectColor);
  fakes.clock->Advance(399);
  EXPECT_TRUE(Name(chosen)->Visible());
  fakes.clock->Advance(1);
  EXPECT_FALSE(Name(chosen)->Visible());
  EXPECT_EQ(Name(chosen)->TextColor(), TheColors::CorrectColor);
  // The newest entry hid the label; the two before it now find the label in the correct
  // colour and stay, as for a place answered right meanwhile.
  EXPECT_EQ(tom().AreasToHide, std::vector<int>(2, chosen));
}

TEST_F(Judging, NamesFlashedByQuickWrongClicksDisappearTogether) {
  StartOnAfrica({});
  const int asked = tom().MasterNumber;
  std::vector<int> others;
  for (int p = 0; p <= 54 && others.size() < 2; ++p)
    if (p != asked && PointOf(p)) others.push_back(p);
  ClickAt(*PointOf(others[0]));
  fakes.clock->Advance(200);
  ClickAt(*PointOf(others[1]));
  fakes.clock->Advance(399);
  EXPECT_TRUE(Name(others[0])->Visible()) << "the second click put the first name's hiding off";
  EXPECT_TRUE(Name(others[1])->Visible());
  fakes.clock->Advance(1);
  EXPECT_FALSE(Name(others[0])->Visible());
  EXPECT_FALSE(Name(others[1])->Visible());
}

TEST_F(Judging, HardModeRevealsAtTheWrongClickAfterTheChosenNumber) {
  for (int chances : {1, 3}) {
    SCOPED_TRACE(chances);
    StartOnAfrica({.kind = Kind::Countries, .hardMode = true, .wrongClicks = chances});
    const int asked = tom().MasterNumber;
    for (int i = 0; i < chances; ++i) AnswerWrong();
    EXPECT_EQ(TakeSounds(), std::vector<QString>(size_t(chances), "no.aif"));
    EXPECT_EQ(tom().MasterNumber, asked);
    EXPECT_FALSE(Name(asked)->Visible());
    AnswerWrong();
    EXPECT_EQ(TakeSounds(), Sounds({"skip.aif"}));
    EXPECT_TRUE(Name(asked)->Visible()) << "the answer is revealed";
    EXPECT_EQ(Name(asked)->TextColor(), TheColors::IncorrectColor);
    EXPECT_NE(tom().MasterNumber, asked) << "and the next question asked";
    EXPECT_EQ(tom().IncorrectClickCount, 1);
    application->MenuCommand("FileTest");
  }
}

TEST_F(Judging, SkipRevealsTheAnswerAndCountsOneMissFromEveryEntry) {
  struct Entry {
    const char* name;
    std::function<void()> skip;
  };
  const Entry entries[] = {
      {"menu", [this] { application->MenuCommand("FileSkip"); }},
      {"toolbar", [this] { map().MainToolbar1()->Press("Skip"); }},
      {"space",
[this] { input::Type(map(), Qt::Key_Space); }},
  };
  for (const auto& e : entries)
    for (bool wrongFirst : {false, true}) {
      SCOPED_TRACE(std::string(e.name) + (wrongFirst ? " after a wrong click" : ""));
      StartOnAfrica({.kind = Kind::Countries, .hardMode = wrongFirst});
      const int asked = tom().MasterNumber;
      if (wrongFirst) AnswerWrong();
      TakeSounds();
      e.skip();
      EXPECT_EQ(TakeSounds(), Sounds({"skip.aif"}));
      EXPECT_TRUE(Name(asked)->Visible());
      EXPECT_EQ(Name(asked)->TextColor(), TheColors::IncorrectColor);
      EXPECT_NE(tom().MasterNumber, asked);
      EXPECT_EQ(tom().IncorrectClickCount, 1);
      EXPECT_EQ(tom().IncorrectArray, std::vector<int>{asked});
      application->MenuCommand("FileTest");
    }
}

TEST_F(Judging, NamesDisappearHidesTheRevealedAnswerAtTheNextClick) {
  StartOnAfrica({.kind = Kind::Countries, .namesDisappear = true});
  const int skipped = tom().MasterNumber;
  application->MenuCommand("FileSkip");
  ASSERT_TRUE(Name(skipped)->Visible());
  const int next = tom().MasterNumber;
  AnswerRight();
  EXPECT_FALSE(Name(skipped)->Visible()) << "hidden before the click was judged";
  EXPECT_TRUE(Name(next)->Visible()) << "the right answer is shown after";
}

TEST_F(Judging, ACitiesTestFlashesTheChosenCapital) {
  StartOnAfrica({.kind = Kind::Cities});
  const int chosen = AnswerWrong();
  EXPECT_TRUE(Capital(chosen)->Visible());
  EXPECT_EQ(Capital(chosen)->TextColor(), TheColors::IncorrectColor);
  EXPECT_FALSE(Name(chosen)->Visible());
  fakes.clock->Advance(400);
  EXPECT_FALSE(Capital(chosen)->Visible());
}

TEST_F(Judging, AFlagsTestFlashesNothingAndMakesNoTimer) {
  StartOnAfrica({.kind = Kind::Flags});
  const int asked = tom().MasterNumber;
  const int chosen = AnswerWrong();
  EXPECT_EQ(TakeSounds(), Sounds({"no.aif"}));
  EXPECT_EQ(fakes.clock->Pending(), 0u);
  EXPECT_TRUE(tom().AreasToHide.empty());
  EXPECT_NE(Name(chosen)->TextColor(), TheColors::IncorrectColor);
  EXPECT_EQ(tom().IncorrectArray, std::vector<int>{asked});
  AnswerRight();
  EXPECT_EQ(TakeSounds(), Sounds({"yes.aif"}));
}

// A missed place keeps its wrong-answer mark to the end of the test, whatever clicks and
// skips follow and however quickly: the flash's timer hides only the names it flashed.
// Each order runs on five places of Europe (France and Germany open a map of their own,
// and their names light as links), the rest of the test is skipped, and then every name
// must show in the wrong-answer colour on the map as drawn.
TEST_F(Judging, AMissKeepsItsMarkWhateverClicksAndSkipsFollow) {
  enum Step { Skip, WrongOnTheLastMissed, WrongOnTheNextAsked, Wait100, Wait400 };
  struct Order {
    const char* name;
    Setup setup;
    std::vector<Step> steps;
  };
  const Order orders[] = {
      {"a wrong click on a skipped place", {}, {Skip, WrongOnTheLastMissed, Wait400}},
      {"a wrong click on a place hard mode revealed",
       {.hardMode = true, .wrongClicks = 1},
       {WrongOnTheNextAsked, WrongOnTheNextAsked, WrongOnTheLastMissed, Wait400}},
      {"the next place flashed, then skipped before its name goes",
       {},
       {WrongOnTheNextAsked, Skip, Skip, Wait400}},
      {"names disappear, then a wrong click on a skipped place",
       {.namesDisappear = true},
       {Skip, Skip, WrongOnTheLastMissed, Wait400}},
      {"quick clicks and skips",
       {},
       {Skip, WrongOnTheLastMissed, Skip, WrongOnTheLastMissed, WrongOnTheNextAsked, Skip,
        Wait100, Skip, WrongOnTheLastMissed}},
  };
  const std::vector<int> places = {6, 10, 15, 29, 7};  // France, Germany, Poland, Ukraine, Spain
  OpenMap("PoliticalMapsEurope");
  for (const Order& order : orders) {
    SCOPED_TRACE(order.name);
    Setup setup = order.setup;
    setup.kind = Kind::Countries;
    StartTestOn(places, setup);
    int lastMissed = -1;
    for (Step step : order.steps) {
      const int asked = tom().MasterNumber;
      switch (step) {
        case Skip: application->MenuCommand("FileSkip"); break;
        case WrongOnTheLastMissed: ClickAt(*PointOf(lastMissed)); break;
        case WrongOnTheNextAsked: ClickAt(*PointOf(tom().Areas.back())); break;
        case Wait100: fakes.clock->Advance(100); break;
        case Wait400: fakes.clock->Advance(400); break;
      }
      if (tom().MasterNumber != asked) lastMissed = asked;
    }
    AnswerDialog(fw::DialogButton::Action);
    while (tom().IsTesting) application->MenuCommand("FileSkip");
    fakes.clock->Advance(1000);
    EXPECT_EQ(tom().IncorrectArray.size(), places.size());
    for (int place : places) {
      SCOPED_TRACE(Name(place)->Text().toStdString());
      EXPECT_TRUE(Name(place)->Visible());
      EXPECT_EQ(Name(place)->TextColor(), TheColors::IncorrectColor);
      const Ink ink = InkOf(place);
      EXPECT_GT(ink.red, 0) << "the name is drawn in the wrong-answer colour";
      EXPECT_EQ(ink.dark, 0) << "no part of it in the right-answer colour";
    }
    CustomiseTest::Instance()->Close();
  }
}

TEST_F(Judging, AWrongNameFlashedOnTheLastQuestionStillHidesAfterTheTest) {
  OpenMap("PoliticalMapsAfrica");
  StartTestOn({3}, {.kind = Kind::Countries});
  const int chosen = AnswerWrong();
  AnswerAllRight();
  ASSERT_FALSE(tom().IsTesting);
  fakes.clock->Advance(400);
  EXPECT_FALSE(Name(chosen)->Visible());
}

}  // namespace
