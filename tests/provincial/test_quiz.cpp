// A whole test on each provincial map, as a user takes it: Test, the kind on the sheet,
// Go, then every question answered by a click on the place's colour on the picture or,
// for a place too small for that, on its hot-spot; the end-of-test report and the best
// score follow.

#include <optional>
#include <set>

#include "framework/dispatch.h"
#include "keys/the_colors.h"
#include "map/the_pointers.h"
#include "provincial.h"
#include "quiz/quiz_windows.h"
#include "quiz/test_sheet.h"
#include "quiz/tom_the_test.h"
#include "scores/sophie_the_scores.h"

namespace provincial {
namespace {

enum class Kind { Countries, Cities };

struct QuizCase {
  MapCase map;
  Kind kind;
};

void PrintTo(const QuizCase& c, std::ostream* os) {
  *os << maps::Info(c.map.map).window << (c.kind == Kind::Countries ? " countries" : " cities");
}

std::vector<QuizCase> AllCases() {
  std::vector<QuizCase> cases;
  for (const auto& m : kMaps)
    for (Kind k : {Kind::Countries, Kind::Cities}) cases.push_back({m, k});
  return cases;
}

class ProvincialQuiz : public ProvincialTest, public ::testing::WithParamInterface<QuizCase> {
 protected:
  void SetUp() override {
    ProvincialTest::SetUp();
    RegisterQuizWindows();
    Start();
  }
  TomTheTest& tom() { return *application->Tom; }

  // Test > Test, the kind ticked on the sheet, Go.
  void StartTest(Kind kind) {
    tom().SeedShuffle(11);
    application->MenuCommand("FileTest");
    auto sheet = ::Test::Instance();
    (kind == Kind::Countries ? sheet->RadioButton1() : sheet->RadioButton2())->SetValue(true);
    fw::Dispatch([&] { sheet->PushButton1()->Push(); });
  }

  // Where the place can be clicked now: a point of its colour on the picture that no
  // label covers (answers already given show their labels), else its hot-spot.
  std::optional<QPoint> Target(const WallyTheWindow& w, int place) {
    const fw::Color key = TheColors::Country[size_t(place)];
    const auto picture = w.Backdrop();
    if (key != fw::kBlack)
      for (int y = 0; y < std::min(picture->Height(), w.Height()); ++y)
        for (int x = 0; x < std::min(picture->Width(), w.Width()); ++x)
          if (picture->Pixel(x, y) == key && !w.ControlAt(x, y)) return QPoint(x, y);
    if (auto spot = w.Find("SmallCountry", place)) return PointOn(w, *spot);
    return std::nullopt;
  }
};

TEST_P(ProvincialQuiz, EveryPlaceAnsweredRightScoresAHundred) {
  const MapInfo& info = maps::Info(GetParam().map.map);
  auto w = Open(info.id);
  ASSERT_TRUE(w);
  StartTest(GetParam().kind);
  ASSERT_TRUE(tom().IsTesting);
  EXPECT_EQ(tom().NumberOfPlaces, *info.count + 1);
  EXPECT_TRUE(ThePointers::TheAskingText->Shown());

  fakes.dialogs->dialogAnswers.push_back(fw::DialogButton::Action);
  std::set<int> asked;
  for (int q = 0; q <= *info.count && tom().IsTesting; ++q) {
    const int place = tom().MasterNumber;
    asked.insert(place);
    const auto p = Target(*w, place);
    ASSERT_TRUE(p) << "place " << place << " cannot be clicked";
    Click(*w, *p);
    w->DeliverMouseLeave();
  }
  EXPECT_FALSE(tom().IsTesting);
  EXPECT_EQ(int(asked.size()), *info.count + 1);
  ASSERT_EQ(fakes.dialogs->dialogs.size(), 1u);
  EXPECT_EQ(fakes.dialogs->dialogs[0].explanation,
            "You got 100% of " + w->Title() + " correct.");
  const auto& scores = GetParam().kind == Kind::Countries ? application->Sophie->AllCountries
                                                          : application->Sophie->AllCities;
  EXPECT_EQ(scores[size_t(info.mapNumber)], 100);
  EXPECT_FALSE(ThePointers::TheAskingText->Shown());
}

INSTANTIATE_TEST_SUITE_P(TwelveMaps, ProvincialQuiz, ::testing::ValuesIn(AllCases()));

}  // namespace
}  // namespace provincial
