// A whole countries test on every region map, answered as a user answers it (the place
// on the picture, or its hot-spot), and Oceania's answer label during a test.

#include <optional>

#include "framework/dispatch.h"
#include "keys/the_colors.h"
#include "map/map_dressing.h"
#include "map/the_pointers.h"
#include "quiz/quiz_windows.h"
#include "quiz/test_sheet.h"
#include "quiz/tom_the_test.h"
#include "real_input.h"
#include "regions.h"
#include "scores/sophie_the_scores.h"
#include "windows/political/oceania.h"

namespace regions {
namespace {

class RegionQuiz : public RegionTest {
 public:
  enum class Kind { Countries, Cities, Flags };

 protected:
  void SetUp() override {
    RegionTest::SetUp();
    RegisterQuizWindows();
    Start();
  }
  TomTheTest& tom() { return *application->Tom; }

  // Test > Test, the kind chosen on the sheet, then Go.
  void StartTest(Kind kind) {
    tom().SeedShuffle(11);
    application->MenuCommand("FileTest");
    auto sheet = ::Test::Instance();
    if (kind == Kind::Countries) sheet->RadioButton1()->SetValue(true);
    if (kind == Kind::Cities) sheet->RadioButton2()->SetValue(true);
    if (kind == Kind::Flags) sheet->RadioButtonFlags()->SetValue(true);
    fw::Dispatch([&] { sheet->PushButton1()->Push(); });
    ASSERT_TRUE(tom().IsTesting);
  }

  // Where the user clicks for a place: a point of its colour on the picture that no
  // label covers, else its hot-spot.
  std::optional<QPoint> PointFor(const WallyTheWindow& w, int place) {
    const fw::Color key = TheColors::Country[size_t(place)];
    if (key != fw::kBlack)
      for (int y = 0; y < w.Height(); ++y)
        for (int x = 0; x < w.Width(); ++x)
          if (w.Backdrop()->Pixel(x, y) == key && !w.ControlAt(x, y)) return QPoint(x, y);
    for (const char* name : {"SmallCountry", "KingSmallCountry"})
      if (auto spot = w.Find(name, place))
        for (int y = spot->Top(); y < spot->Top() + spot->Height(); ++y)
          for (int x = spot->Left(); x < spot->Left() + spot->Width(); ++x)
            if (w.ControlAt(x, y) == spot) return QPoint(x, y);
    return std::nullopt;
  }
};

struct QuizCase {
  MapId map;
  RegionQuiz::Kind kind;
};

void PrintTo(const QuizCase& c, std::ostream* os) {
  static const char* kKinds[] = {"Countries", "Cities", "Flags"};
  *os << maps::Info(c.map).window << "_" << kKinds[int(c.kind)];
}

// Every map in countries and flags; cities where the map has capitals.
std::vector<QuizCase> QuizCases() {
  std::vector<QuizCase> cases;
  for (const MapCase& m : kMaps) {
    cases.push_back({m.map, RegionQuiz::Kind::Countries});
    if (m.map != MapId::Solar && m.map != MapId::Caribbean)
      cases.push_back({m.map, RegionQuiz::Kind::Cities});
    cases.push_back({m.map, RegionQuiz::Kind::Flags});
  }
  return cases;
}

class WholeMapTest : public RegionQuiz, public ::testing::WithParamInterface<QuizCase> {
 protected:
  // A flags test is answered on the place labels (or the hot-spot over one).
  std::optional<QPoint> LabelPointFor(const WallyTheWindow& w, int place) {
    for (const char* name : {"StaticText1", "SmallCountry", "KingSmallCountry"})
      if (auto c = w.Find(name, place))
        for (int y = std::max(c->Top(), 0); y < std::min(c->Top() + c->Height(), w.Height()); ++y)
          for (int x = std::max(c->Left(), 0); x < std::min(c->Left() + c->Width(), w.Width()); ++x)
            if (w.ControlAt(x, y) == c) return QPoint(x, y);
    return std::nullopt;
  }
};

TEST_P(WholeMapTest, EveryPlaceAnsweredRightScoresAHundred) {
  const MapInfo& info = maps::Info(GetParam().map);
  const Kind kind = GetParam().kind;
  auto w = Open(info.id);
  StartTest(kind);
  EXPECT_EQ(w->Find("RoundRectangle1")->Visible(), kind != Kind::Flags);
  fakes.dialogs->dialogAnswers.push_back(fw::DialogButton::Action);  // the end-of-test report
  std::set<int> asked;
  for (int guard = 0; tom().IsTesting && guard <= *info.count + 1; ++guard) {
    const int place = tom().MasterNumber;
    EXPECT_TRUE(asked.insert(place).second) << "asked twice: " << place;
    const auto p = kind == Kind::Flags ? LabelPointFor(*w, place) : PointFor(*w, place);
    ASSERT_TRUE(p) << "place " << place << " cannot be clicked";
    Click(*w, *p);
    if (kind == Kind::Countries) {
      EXPECT_TRUE(w->Find("StaticText1", place)->Visible()) << "the answer shows: " << place;
    }
  }
  EXPECT_FALSE(tom().IsTesting);
  EXPECT_EQ(int(asked.size()), *info.count + 1);
  const auto& sophie = *application->Sophie;
  const auto& scores = kind == Kind::Countries ? sophie.AllCountries
                       : kind == Kind::Cities  ? sophie.AllCities
                                               : sophie.AllFlags;
  EXPECT_EQ(scores[size_t(info.mapNumber)], 100);
  EXPECT_FALSE(w->Find("RoundRectangle1")->Visible());
  for (const LinkLabel& link : maps::DressingOf(info.id).linkLabels)
    EXPECT_TRUE(w->Find(link.name)->Visible()) << "shown again after the test";
}

INSTANTIATE_TEST_SUITE_P(TenMaps, WholeMapTest, ::testing::ValuesIn(QuizCases()));

// A revealed name covers only its text: a click beside it, still in its box, answers
// with the place the map shows there.
TEST_F(RegionQuiz, AClickBesideARevealedNameReachesThePlaceUnderIt) {
  auto w = Open(MapId::Europe);
  StartTest(Kind::Countries);
  int slovenia = -1, croatia = -1;
  for (int i = 0; i <= moris().CurrentNumber; ++i) {
    if (ThePointers::CountryText[size_t(i)]->Text() == "Slovenia") slovenia = i;
    if (ThePointers::CountryText[size_t(i)]->Text() == "Croatia") croatia = i;
  }
  ASSERT_GE(slovenia, 0);
  ASSERT_GE(croatia, 0);
  auto label = ThePointers::CountryText[size_t(slovenia)];
  for (int n = 0; n < 60 && !label->Visible() && tom().IsTesting; ++n)
    application->MenuCommand("FileSkip");
  ASSERT_TRUE(label->Visible() && tom().IsTesting) << "Slovenia's name revealed by a skip";
  if (tom().MasterNumber == croatia) application->MenuCommand("FileSkip");

  std::optional<QPoint> beside;
  for (int y = label->Top(); y < label->Top() + label->Height() && !beside; ++y)
    for (int x = label->Left(); x < label->Left() + label->Width() && !beside; ++x)
      if (w->Backdrop()->Pixel(x, y) == TheColors::Country[size_t(croatia)] &&
          !label->OnText(x - label->Left(), y - label->Top()))
        beside = QPoint(x, y);
  ASSERT_TRUE(beside) << "Croatia lies in Slovenia's box, beside its text";

  const int missed = tom().IncorrectClickCount;
  real_input::Click(*w, *beside);
  EXPECT_EQ(tom().IncorrectClickCount, missed + 1) << "judged as a click on Croatia";
}

// Land far from a place's middle is drawn and answers for it in a countries test: Alaska,
// in North America's inset, for the United States ("Where is the United States?");
// Andros and Great Inagua, where they lie, west and south of the Bahamas' hot-spot.
TEST_F(RegionQuiz, AClickOnAnOutlyingPartOfAPlaceAnswersIt) {
  const struct {
    MapId map;
    int place;
    QPoint at;
    const char* what;
  } cases[] = {{MapId::Northamerica, 0, {133, 483}, "Alaska"},
               {MapId::Centralamerica, 12, {619, 194}, "Andros"},
               {MapId::Centralamerica, 12, {690, 252}, "Great Inagua"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto w = Open(c.map);
    EXPECT_NE(w->Backdrop()->Pixel(c.at.x(), c.at.y()), fw::Color(168, 207, 233)) << "land is drawn there, not sea";
    StartTest(Kind::Countries);
    for (int guard = 0; guard < 30 && tom().MasterNumber != c.place; ++guard) tom().Skip();
    ASSERT_EQ(tom().MasterNumber, c.place);
    const int missed = tom().IncorrectClickCount;
    const size_t left = tom().Areas.size();
    real_input::Click(*w, c.at);
    EXPECT_EQ(tom().IncorrectClickCount, missed) << "no miss counted";
    EXPECT_EQ(tom().Areas.size() + 1, left) << "answered, and the next question asked";
    application->MenuCommand("FileTest");  // ends the test
    ASSERT_FALSE(tom().IsTesting);
  }
}

// On the Caribbean, whose picture has no key colours, a click answers through the
// hot-spot it reaches: the Netherlands Antilles' Windward Islands, which lie in Anguilla's
// and St. Kitts' hot-spots, answer for the Netherlands Antilles; land of no place inside
// a hot-spot answers for no place, not for the hot-spot's own place, which is asked.
TEST_F(RegionQuiz, ACaribbeanClickAnswersForTheLandItIsOn) {
  constexpr int kNoPlace = -1;
  const struct {
    QPoint at;
    int asked;
    int answers;
    const char* what;
  } cases[] = {
      {{269, 102}, 13, 13, "Sint Maarten"},
      {{263, 126}, 13, 13, "Saba"},
      {{274, 134}, 13, 13, "Sint Eustatius"},
      {{271, 99}, 3, kNoPlace, "the French half of Saint Martin, in Anguilla's hot-spot"},
      {{193, 85}, 1, kNoPlace, "the US Virgin Islands, in the British Virgin Islands' hot-spot"},
      {{40, 70}, 0, kNoPlace, "Hispaniola, in Puerto Rico's hot-spot"},
      {{291, 563}, 12, kNoPlace, "Venezuela, in Trinidad and Tobago's hot-spot"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto w = Open(MapId::Caribbean);
    EXPECT_NE(w->Backdrop()->Pixel(c.at.x(), c.at.y()), fw::Color(168, 207, 233)) << "land is drawn there, not sea";
    StartTest(Kind::Countries);
    for (int guard = 0; guard < 30 && tom().MasterNumber != c.asked; ++guard) tom().Skip();
    ASSERT_EQ(tom().MasterNumber, c.asked);
    const int missed = tom().IncorrectClickCount;
    const size_t left = tom().Areas.size();
    real_input::Click(*w, c.at);
    EXPECT_EQ(tom().IncorrectClickCount, missed) << "no miss counted";
    if (c.answers == c.asked) {
      EXPECT_EQ(tom().Areas.size() + 1, left) << "answered, and the next question asked";
    } else {
      EXPECT_EQ(tom().MasterNumber, c.asked) << "the question stays";
      EXPECT_EQ(tom().Areas.size(), left);
    }
    application->MenuCommand("FileTest");  // ends the test
    ASSERT_FALSE(tom().IsTesting);
  }
}

TEST_F(RegionQuiz, LinkLabelsHideDuringATestAndFollowingOneEndsIt) {
  auto w = Open(MapId::Mideast);
  auto link = w->Find<fw::StaticText>("LinkToEurope");
  StartTest(Kind::Countries);
  EXPECT_FALSE(link->Visible());
  dynamic_cast<RegionWindow&>(*w).Link_MouseUp(*link, 0, 0);
  EXPECT_FALSE(tom().IsTesting);
  EXPECT_TRUE(moris().IsEurope);
}

// Oceania's empty answer label stands for Australia (place 4) in a test.
class AnswerLabel : public RegionQuiz {
 protected:
  fw::Ref<fw::StaticText> Egg() { return Oceania::Instance()->EasterEgg(4); }
  // Skips questions until Australia is asked.
  void AskAustralia() {
    for (int guard = 0; guard < 30 && tom().MasterNumber != 4; ++guard) tom().Skip();
    ASSERT_EQ(tom().MasterNumber, 4);
  }
};

TEST_F(AnswerLabel, AnswersForAustraliaWithItsGreeting) {
  const struct {
    Kind kind;
    const char* shows;  // the label made visible, or none
  } cases[] = {{Kind::Countries, "StaticText1"}, {Kind::Cities, "StaticText2"}};
  for (const auto& c : cases) {
    auto w = Open(MapId::Oceania);
    StartTest(c.kind);
    AskAustralia();
    auto answer = w->Find<fw::StaticText>(c.shows, 4);
    answer->SetVisible(false);
    fakes.dialogs->messageBoxes.clear();
    const int missed = tom().IncorrectClickCount;
    Click(*w, *Egg());
    ASSERT_EQ(fakes.dialogs->messageBoxes.size(), 1u);
    EXPECT_EQ(fakes.dialogs->messageBoxes[0], "THE WORLD IS A WONDERFUL PLACE!");
    EXPECT_TRUE(answer->Visible()) << c.shows;
    EXPECT_NE(tom().MasterNumber, 4) << "the next question is asked";
    EXPECT_EQ(tom().IncorrectClickCount, missed);
    application->MenuCommand("FileTest");  // ends the test
    EXPECT_FALSE(tom().IsTesting);
  }
}

TEST_F(AnswerLabel, AnotherPlaceAskedOnlySoundsWrong) {
  auto w = Open(MapId::Oceania);
  StartTest(Kind::Countries);
  if (tom().MasterNumber == 4) tom().Skip();
  const int asked = tom().MasterNumber;
  const int missed = tom().IncorrectClickCount;
  fakes.audio->played.clear();
  Click(*w, *Egg());
  EXPECT_TRUE(fakes.dialogs->messageBoxes.empty());
  EXPECT_EQ(tom().MasterNumber, asked) << "the same question stays";
  EXPECT_EQ(tom().IncorrectClickCount, missed) << "no miss counted";
  EXPECT_FALSE(w->Find<fw::StaticText>("StaticText1", 4)->Visible()) << "no name shown";
}

TEST_F(AnswerLabel, TheMapPictureUnderItDoesNotJudgeTheSameClick) {
  auto w = Open(MapId::Oceania);
  StartTest(Kind::Countries);
  AskAustralia();
  const int missed = tom().IncorrectClickCount;
  const size_t left = tom().Areas.size();
  Click(*w, *Egg());
  // One right answer, judged once: the picture under the label stood aside.
  EXPECT_NE(tom().MasterNumber, 4);
  EXPECT_EQ(tom().IncorrectClickCount, missed);
  EXPECT_EQ(tom().Areas.size() + 1, left) << "one question further, not two";
}

}  // namespace
}  // namespace regions
