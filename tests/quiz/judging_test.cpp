// Judging clicks on the map picture, on labels and on hot-spots, the wrong-click flash,
// hard mode's reveal, Skip and "Names disappear".

#include <algorithm>
#include <set>

#include "framework/services.h"
#include "keys/the_colors.h"
#include "map/moris_the_map.h"
#include "map/the_pointers.h"
#include "map/wally_the_window.h"
#include "quiz/customise_test.h"
#include "quiz/tom_the_test.h"
#include "quiz_fixture.h"
#include "input.h"
#include "real_input.h"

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

// A right answer shows as one, in the right-answer colour, also when a wrong click
// flashed the same name in red a moment before; the flash's timer leaves it on the map.
TEST_F(Judging, ARightAnswerJustAfterAFlashOfItsNameStaysShown) {
  OpenMap("PoliticalMapsEurope");
  StartTestOn({6, 7, 15}, {.kind = Kind::Countries});  // France, Spain, Poland
  const int skipped = tom().MasterNumber;
  const int next = tom().Areas.back();
  real_input::Click(map(), *PointOf(next));
  ASSERT_EQ(Name(next)->TextColor(), TheColors::IncorrectColor) << "its name flashes";
  input::Type(map(), Qt::Key_Space);
  fakes.clock->Advance(50);
  ASSERT_EQ(tom().MasterNumber, next);
  real_input::Click(map(), *PointOf(next));
  ASSERT_TRUE(tom().IsTesting);
  ASSERT_NE(tom().MasterNumber, next) << "answered right";
  fakes.clock->Advance(400);
  EXPECT_TRUE(Name(next)->Visible());
  EXPECT_EQ(Name(next)->TextColor(), TheColors::CorrectColor);
  const Ink ink = InkOf(next);
  EXPECT_GT(ink.dark, 0) << "drawn in the right-answer colour";
  EXPECT_EQ(ink.red, 0) << "no part of it in the wrong-answer colour";
  EXPECT_EQ(Name(skipped)->TextColor(), TheColors::IncorrectColor) << "the skipped place stays missed";
}

// The map at the end of a test shows every name, as the test left it, whatever wrong
// clicks came just before the last answer: the timer of a flash from a question already
// over hides none of them. Each order runs on France and Spain, and ends with a click on
// the last asked place's land a moment after the one before.
TEST_F(Judging, NoNameGoesFromTheFinishedMap) {
  enum Step { Right, Skip, WrongOnTheNextAsked, WrongOnTheLastRight, WrongOnPoland, Wait50 };
  struct Order {
    const char* name;
    Setup setup;
    std::vector<Step> steps;
  };
  const Order orders[] = {
      {"the last place flashed, the first skipped, then the last answered right",
       {.kind = Kind::Countries},
       {WrongOnTheNextAsked, Skip, Wait50, Right}},
      {"names disappear: the first answered right, then clicked by mistake for the last",
       {.kind = Kind::Countries, .namesDisappear = true},
       {Right, WrongOnTheLastRight, Wait50, Right}},
      {"a place outside the test flashed for the last question",
       {.kind = Kind::Countries},
       {Right, WrongOnPoland, Wait50, Right}},
  };
  constexpr int kPoland = 15;
  const std::vector<int> places = {6, 7};  // France, Spain
  OpenMap("PoliticalMapsEurope");
  for (const Order& order : orders) {
    SCOPED_TRACE(order.name);
    StartTestOn(places, order.setup);
    AnswerDialog(fw::DialogButton::Action);
    std::set<int> skipped;
    int lastRight = -1;
    for (Step step : order.steps) {
      ASSERT_TRUE(tom().IsTesting);
      const int asked = tom().MasterNumber;
      switch (step) {
        case Right:
          real_input::Click(map(), *PointOf(asked));
          lastRight = asked;
          break;
        case Skip:
          input::Type(map(), Qt::Key_Space);
          skipped.insert(asked);
          break;
        case WrongOnTheNextAsked: real_input::Click(map(), *PointOf(tom().Areas.back())); break;
        case WrongOnTheLastRight: real_input::Click(map(), *PointOf(lastRight)); break;
        case WrongOnPoland: real_input::Click(map(), *PointOf(kPoland)); break;
        case Wait50: fakes.clock->Advance(50); break;
      }
    }
    ASSERT_FALSE(tom().IsTesting) << "the last click ended the test";
    fakes.clock->Advance(1000);
    for (int place = 0; place <= application->Moris->CurrentNumber; ++place)
      EXPECT_TRUE(Name(place)->Visible()) << Name(place)->Text().toStdString() << " is gone";
    for (int place : {6, 7, kPoland}) {
      SCOPED_TRACE(Name(place)->Text().toStdString());
      const bool missed = skipped.count(place) > 0;
      EXPECT_EQ(Name(place)->TextColor(),
                missed ? TheColors::IncorrectColor : TheColors::CorrectColor);
      const Ink ink = InkOf(place);
      if (missed) {
        EXPECT_GT(ink.red, 0);
        EXPECT_EQ(ink.dark, 0);
      } else {
        EXPECT_GT(ink.dark, 0) << "drawn in the right-answer colour";
        EXPECT_EQ(ink.red, 0) << "no part of it in the wrong-answer colour";
      }
    }
    CustomiseTest::Instance()->Close();
  }
}

// A hot-spot is a rectangle laid over a small place, and so over its neighbours' land as
// drawn. During a test a click on the asked place's own land in it answers for the asked
// place; anywhere in it, it answers for its own place when that is asked; otherwise it
// chooses its own place, wrongly.
class HotSpotJudging : public Judging {
 protected:
  int PlaceNamed(const QString& name) {
    for (int i = 0; i <= application->Moris->CurrentNumber; ++i)
      if (Name(i) && Name(i)->Text() == name) return i;
    ADD_FAILURE() << "no place named " << name.toStdString();
    return 0;
  }
  fw::Ref<fw::Control> HotSpotOf(int place) {
    for (const char* array : {"SmallCountry", "KingSmallCountry"})
      if (auto spot = map().Find(array, place)) return spot;
    return nullptr;
  }
  // Skips questions until the place is asked; every place of the map is asked once.
  void SkipUntilAsked(int place) {
    for (int guard = 0; guard < 120 && tom().IsTesting && tom().MasterNumber != place; ++guard)
      application->MenuCommand("FileSkip");
    ASSERT_TRUE(tom().IsTesting);
    ASSERT_EQ(tom().MasterNumber, place);
  }
  // A click through the window system, as a user's hand gives it.
  void Click(QPoint p) { real_input::Click(map(), p); }
};

TEST_F(HotSpotJudging, AClickOnTheAskedPlacesLandInANeighboursAreaAnswersForIt) {
  struct Case {
    const char* mapItem;
    Kind kind;
    const char* land;   // the place whose land the picture shows at the point
    const char* spot;   // the place whose hot-spot has the point
    const char* asked;
    QPoint at;
    bool right;
  };
  const char* europe = "PoliticalMapsEurope";
  const QPoint swiss{421, 420};  // Swiss land in Liechtenstein's area
  const Case cases[] = {
      {europe, Kind::Countries, "Switzerland", "Liechtenstein", "Switzerland", swiss, true},
      {europe, Kind::Countries, "Switzerland", "Liechtenstein", "Liechtenstein", swiss, true},
      {europe, Kind::Countries, "Switzerland", "Liechtenstein", "Austria", swiss, false},
      {europe, Kind::Cities, "Switzerland", "Liechtenstein", "Switzerland", swiss, true},
      {europe, Kind::Flags, "Switzerland", "Liechtenstein", "Switzerland", swiss, true},
      {"PoliticalMapsAfrica", Kind::Countries, "Benin", "Togo", "Benin", {248, 279}, true},
      {"PoliticalMapsAfrica", Kind::Countries, "Senegal", "Gambia", "Senegal", {103, 243}, true},
      {"ProvincialMapsGermany", Kind::Countries, "Brandenburg", "Berlin", "Brandenburg",
       {425, 227}, true},
      {"ProvincialMapsAustralia", Kind::Cities, "New South Wales", "Australian Capital Territory",
       "New South Wales", {691, 468}, true},
  };
  for (const Case& c : cases) {
    static const char* kKinds[] = {"countries", "cities", "flags", "features"};
    SCOPED_TRACE(std::string(kKinds[int(c.kind)]) + " test, " + c.asked + " asked, a click on " +
                 c.land + " in " + c.spot + "'s area");
    OpenMap(c.mapItem);
    StartTest({.kind = c.kind});
    const int land = PlaceNamed(c.land), spot = PlaceNamed(c.spot), asked = PlaceNamed(c.asked);
    ASSERT_EQ(map().ControlAt(c.at.x(), c.at.y()), HotSpotOf(spot)) << "the hot-spot has the point";
    ASSERT_EQ(map().Backdrop()->Pixel(c.at.x(), c.at.y()), TheColors::Country[size_t(land)]);
    SkipUntilAsked(asked);
    TakeSounds();
    const int missed = tom().IncorrectClickCount;
    const size_t left = tom().Areas.size();
    Click(c.at);
    if (c.right) {
      EXPECT_EQ(TakeSounds(), Sounds({"yes.aif"}));
      EXPECT_EQ(tom().IncorrectClickCount, missed);
      EXPECT_EQ(tom().Areas.size() + 1, left) << "the next question is asked";
      switch (c.kind) {
        case Kind::Countries: EXPECT_TRUE(Name(asked)->Visible()); break;
        case Kind::Cities: EXPECT_TRUE(Capital(asked)->Visible()); break;
        default: EXPECT_EQ(Name(asked)->TextColor(), TheColors::CorrectColor);
      }
    } else {
      EXPECT_EQ(TakeSounds(), Sounds({"no.aif"}));
      EXPECT_EQ(tom().IncorrectClickCount, missed + 1);
      EXPECT_EQ(tom().MasterNumber, asked) << "the question stays";
      EXPECT_TRUE(Name(spot)->Visible()) << "the hot-spot's place is flashed";
      EXPECT_EQ(Name(spot)->TextColor(), TheColors::IncorrectColor);
    }
    application->MenuCommand("FileTest");  // ends the test
    ASSERT_FALSE(tom().IsTesting);
  }
}

// On every colour-keyed map where a hot-spot lies over a neighbour's land, every place
// whose land shows inside another place's hot-spot is, when asked, answered by a click
// there. (North America, Central America, South America, the USA, Norway and Japan have
// hot-spots too, over no other place's land.)
TEST_F(HotSpotJudging, EveryPlaceIsAnsweredOnItsLandInANeighboursArea) {
  static constexpr const char* kMapsWithLandUnderHotSpots[] = {
      "PoliticalMapsEurope", "PoliticalMapsAfrica", "PoliticalMapsMiddleEast",
      "PoliticalMapsAsia", "PoliticalMapsOceania", "ProvincialMapsCanada",
      "ProvincialMapsAustralia", "ProvincialMapsGermany", "ProvincialChina"};
  for (const char* item : kMapsWithLandUnderHotSpots) {
    SCOPED_TRACE(item);
    OpenMap(item);
    ASSERT_TRUE(map().Info().colourKeyed);
    const int last = application->Moris->CurrentNumber;
    // Where the hot-spot of place `spot` has the pointer over the land of place `land`.
    auto pointsOf = [&](int land, int spot) {
      std::vector<QPoint> points;
      const auto area = HotSpotOf(spot);
      const fw::Color key = TheColors::Country[size_t(land)];
      for (int y = area->Top(); y < area->Top() + area->Height(); ++y)
        for (int x = area->Left(); x < area->Left() + area->Width(); ++x)
          if (map().ControlAt(x, y) == area && map().Backdrop()->Pixel(x, y) == key)
            points.emplace_back(x, y);
      return points;
    };
    std::set<std::pair<int, int>> toCheck;  // land, spot
    StartTest({.kind = Kind::Countries});
    for (int spot = 0; spot <= last; ++spot)
      if (HotSpotOf(spot))
        for (int land = 0; land <= last; ++land)
          if (land != spot && TheColors::Country[size_t(land)] != fw::kBlack)
            if (!pointsOf(land, spot).empty()) toCheck.insert({land, spot});
    EXPECT_FALSE(toCheck.empty()) << "some land lies under a neighbour's hot-spot";
    // Each pass through the test answers one pair per place; the rest are skipped.
    for (uint32_t pass = 1; pass < 8 && !toCheck.empty(); ++pass) {
      if (!tom().IsTesting) StartTest({.kind = Kind::Countries}, pass);
      AnswerDialog(fw::DialogButton::Action);
      while (tom().IsTesting) {
        const int asked = tom().MasterNumber;
        auto pair = std::find_if(toCheck.begin(), toCheck.end(),
                                 [&](const auto& p) { return p.first == asked; });
        const auto points =
            pair == toCheck.end() ? std::vector<QPoint>() : pointsOf(asked, pair->second);
        if (points.empty()) {
          application->MenuCommand("FileSkip");
          continue;
        }
        SCOPED_TRACE("place " + std::to_string(asked) + " in the area of " +
                     std::to_string(pair->second));
        const int missed = tom().IncorrectClickCount;
        TakeSounds();
        Click(points[points.size() / 2]);
        const auto sounds = TakeSounds();
        EXPECT_TRUE(!sounds.empty() && sounds.front() == "yes.aif");
        EXPECT_EQ(tom().IncorrectClickCount, missed);
        if (tom().IsTesting) {
          ASSERT_NE(tom().MasterNumber, asked) << "the next question is asked";
        }
        toCheck.erase(pair);
      }
    }
    EXPECT_TRUE(toCheck.empty()) << toCheck.size() << " pairs never clicked";
  }
}

}  // namespace
