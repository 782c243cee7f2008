// The end of a test: percentages, the best score, the end-of-test dialog and what its
// buttons lead to, "Test until 100%", and the list filter behind the report.

#include <QApplication>
#include <QFontMetrics>
#include <algorithm>

#include "cut_names.h"
#include "framework/dispatch.h"
#include "language/lucy_the_languages.h"
#include "map/moris_the_map.h"
#include "map/the_pointers.h"
#include "map/wally_the_window.h"
#include "places/the_cities.h"
#include "quiz/tom_the_test.h"
#include "quiz_fixture.h"
#include "real_input.h"
#include "scores/detailed_report.h"
#include "scores/sophie_the_scores.h"

namespace {

class EndOfTest : public QuizFixture {
 protected:
  static constexpr int kAfrica = 5;  // the map number of Africa

  // Skips `misses` questions and answers the rest right.
  void Finish(int misses, fw::DialogButton button) {
    for (int i = 0; i < misses; ++i) application->MenuCommand("FileSkip");
    AnswerAllRight(button);
  }
  const fw::MessageDialogSpec& LastDialog() { return fakes.dialogs->dialogs.back(); }
};

TEST_F(EndOfTest, AllRightGives100PercentAndTheBestScore) {
  OpenMap("PoliticalMapsAfrica");
  StartTest({.kind = Kind::Countries});
  TakeSounds();
  AnswerAllRight();
  EXPECT_FALSE(tom().IsTesting);
  const auto sounds = TakeSounds();
  EXPECT_EQ(sounds.back(), "complete.aif");
  ASSERT_EQ(fakes.dialogs->dialogs.size(), 1u);
  const auto& d = LastDialog();
  EXPECT_EQ(d.icon, fw::DialogIcon::Note);
  EXPECT_EQ(d.message, "Fantastic, you have finished.");
  EXPECT_EQ(d.explanation, "You got 100% of Africa correct.");
  EXPECT_EQ(d.actionCaption, "OK");
  EXPECT_EQ(d.alternateCaption, "Repeat Test");
  EXPECT_EQ(d.cancelCaption, "Detailed Report");
  EXPECT_EQ(application->Sophie->AllCountries[kAfrica], 100);
}

TEST_F(EndOfTest, MissedQuestionsLowerThePercentageAndOnlyABetterScoreIsKept) {
  OpenMap("PoliticalMapsAfrica");
  application->Sophie->AllCountries[kAfrica] = 70;
  StartTest({.kind = Kind::Countries});
  Finish(11, fw::DialogButton::Action);
  EXPECT_EQ(tom().IncorrectClickCount, 11);
  EXPECT_EQ(LastDialog().explanation, "You got 80% of Africa correct.");
  EXPECT_EQ(application->Sophie->AllCountries[kAfrica], 80);
  EXPECT_EQ(tom().IncorrectArray.size(), 11u);
  EXPECT_EQ(tom().CorrectArray.size(), 44u);
  EXPECT_TRUE(std::is_sorted(tom().IncorrectArray.begin(), tom().IncorrectArray.end()));

  StartTest({.kind = Kind::Countries});
  Finish(22, fw::DialogButton::Action);
  EXPECT_EQ(LastDialog().explanation, "You got 60% of Africa correct.");
  EXPECT_EQ(application->Sophie->AllCountries[kAfrica], 80) << "the best stays";
}

TEST_F(EndOfTest, ACustomTestReportsItsShareOfTheWholeMap) {
  OpenMap("PoliticalMapsAfrica");
  StartTestOn({0, 1, 2, 3, 4}, {.kind = Kind::Countries});
  AnswerAllRight();
  EXPECT_EQ(LastDialog().explanation,
            "You got 100% of the questions asked correct.\nThat is 9% of Africa.");
  EXPECT_EQ(application->Sophie->AllCountries[kAfrica], 9);
}

TEST_F(EndOfTest, EachKindOffersItsOwnScore) {
  struct Case {
    const char* map;
    Kind kind;
    int mapNumber;
    std::array<int, 29> SophieTheScores::*scores;
  };
  const Case cases[] = {
      {"PoliticalMapsAfrica", Kind::Cities, 5, &SophieTheScores::AllCities},
      {"PoliticalMapsAfrica", Kind::Flags, 5, &SophieTheScores::AllFlags},
      {"PhysicalMapsAfrica", Kind::Terrain, 20, &SophieTheScores::AllCountries},
  };
  constexpr std::array<int, 29> SophieTheScores::*kTables[] = {
      &SophieTheScores::AllCountries, &SophieTheScores::AllCities, &SophieTheScores::AllFlags};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    OpenMap(c.map);
    auto& scores = *application->Sophie;
    auto expected = std::array{scores.AllCountries, scores.AllCities, scores.AllFlags};
    StartTestOn({0}, {.kind = c.kind});
    AnswerAllRight();
    for (size_t t = 0; t < 3; ++t)
      if (kTables[t] == c.scores)
        expected[t][size_t(c.mapNumber)] = 100 / (application->Moris->CurrentNumber + 1);
    EXPECT_EQ((std::array{scores.AllCountries, scores.AllCities, scores.AllFlags}), expected);
  }
}

TEST_F(EndOfTest, TheButtonsFollowTheOptions) {
  struct Case {
    bool worldTest, until100;
    const char *action, *alternate, *cancel;
  };
  const Case cases[] = {
      {false, false, "OK", "Repeat Test", "Detailed Report"},
      {false, true, "OK", "", "Detailed Report"},
      {true, false, "Continue to Next Map...", "", "Cancel Test"},
  };
  for (const auto& c : cases) {
    OpenMap("PoliticalMapsAfrica");
    StartTestOn({0}, {.kind = Kind::Countries, .worldTest = c.worldTest, .until100 = c.until100});
    AnswerAllRight(fw::DialogButton::Cancel);
    const auto& d = LastDialog();
    EXPECT_EQ(d.actionCaption, c.action);
    EXPECT_EQ(d.alternateCaption, c.alternate);
    EXPECT_EQ(d.cancelCaption, c.cancel);
    if (auto report = fw::FindInstance("DetailedReport")) report->Close();
  }
}

TEST_F(EndOfTest, RepeatTestAsksTheSamePlacesAgainInANewOrder) {
  OpenMap("PoliticalMapsAfrica");
  StartTestOn({7, 8, 9}, {.kind = Kind::Countries});
  application->MenuCommand("FileSkip");
  AnswerAllRight(fw::DialogButton::Alternate);
  ASSERT_TRUE(tom().IsTesting);
  EXPECT_EQ(tom().NumberOfPlaces, 3);
  EXPECT_EQ(tom().PersistentAreas, (std::vector<int>{7, 8, 9}));
  EXPECT_EQ(tom().CorrectArray, (std::vector<int>{7, 8, 9}));
  EXPECT_TRUE(tom().IncorrectArray.empty());
}

TEST_F(EndOfTest, CancelOrClosingTheDialogShowsTheDetailedReport) {
  // The window manager's close box answers the dialog's cancel button.
  OpenMap("PoliticalMapsAfrica");
  StartTestOn({7, 8, 9}, {.kind = Kind::Countries});
  const int missed = tom().MasterNumber;
  application->MenuCommand("FileSkip");
  AnswerAllRight(fw::DialogButton::Cancel);
  EXPECT_FALSE(tom().IsTesting);
  auto report = fw::FindInstance("DetailedReport").As<DetailedReport>();
  ASSERT_TRUE(report);
  EXPECT_TRUE(report->Visible());
  EXPECT_EQ(report->CorrectList()->ListCount(), 2);
  ASSERT_EQ(report->IncorrectList()->ListCount(), 1);
  EXPECT_EQ(report->IncorrectList()->Cell(0, 0), ThePointers::CountryText[size_t(missed)]->Text());
}

// After a test the names of the places that open a map of their own light under the
// pointer as links again. One left by the pointer goes back to the colour the test gave
// it: a miss to the wrong-answer colour, a right answer to black. France, missed, went
// black when the pointer resting on it lit it and left it (as the window manager's focus
// moves do when the end-of-test dialog goes), though the report lists it as missed.
TEST_F(EndOfTest, ANameLitAsALinkAfterTheTestKeepsWhatTheTestShowed) {
  constexpr int kFrance = 6, kGermany = 10, kUkraine = 29;
  OpenMap("PoliticalMapsEurope");
  StartTestOn({kFrance, kGermany, kUkraine}, {.kind = Kind::Countries});
  AnswerDialog(fw::DialogButton::Action);
  while (tom().IsTesting) {
    if (tom().MasterNumber == kGermany) AnswerRight();
    else application->MenuCommand("FileSkip");
  }
  const QPoint away = PointOfNoPlace();
  for (int place : {kFrance, kGermany}) {
    const auto& name = ThePointers::CountryText[size_t(place)];
    SCOPED_TRACE(name->Text().toStdString());
    real_input::Move(map(), real_input::Centre(*name));
    EXPECT_TRUE(ThePointers::RoundRectangleLink[size_t(place)]->Visible()) << "lit as a link";
    EXPECT_EQ(name->TextColor(), fw::kWhite);
    real_input::Move(map(), away);
    EXPECT_FALSE(ThePointers::RoundRectangleLink[size_t(place)]->Visible());
    const Ink ink = InkOf(place);
    if (place == kFrance) {
      EXPECT_GT(ink.red, 0) << "missed: the wrong-answer colour again";
      EXPECT_EQ(ink.dark, 0);
    } else {
      EXPECT_GT(ink.dark, 0) << "answered right: black again";
      EXPECT_EQ(ink.red, 0);
    }
  }
}

// The two places of a map, the current one, whose names (capitals in a cities test) are the
// widest in the lists' font: the names a report must make room for.
std::vector<int> WidestNames(const MapInfo& m, bool cities) {
  const QFontMetrics metrics(QApplication::font());
  std::vector<std::pair<int, int>> widths;
  for (int p = 0; p <= *m.count; ++p) {
    const auto& label = (cities ? ThePointers::CityText : ThePointers::CountryText)[size_t(p)];
    if (!label || label->Text().isEmpty()) continue;
    const QString name = cities ? TheCities::WithoutDot(label->Text()) : label->Text();
    widths.push_back({metrics.horizontalAdvance(name), p});
  }
  std::sort(widths.rbegin(), widths.rend());
  std::vector<int> widest;
  for (size_t i = 0; i < std::min<size_t>(2, widths.size()); ++i) widest.push_back(widths[i].second);
  return widest;
}

// On every map and in every language the report shows each name whole, in the list of
// right answers and in that of misses alike ("Australian Capital Territory" was cut), and
// both lists and their buttons lie whole in the window.
TEST_F(EndOfTest, TheDetailedReportShowsEveryNameWholeOnEveryMapInEveryLanguage) {
  for (int language = 0; language < 12; ++language) {
    application->Lucy->CheckLanguage(language);
    for (const MapInfo& m : maps::All()) {
      if (m.IsWorld()) continue;
      fw::Dispatch([&] {
        auto& moris = *application->Moris;
        application->PhysicalView = m.IsPhysical();
        moris.HideOtherMaps();
        moris.Flag(m.id) = true;
        moris.GoInto(false);
      });
      const std::vector<Kind> kinds = m.IsPhysical() ? std::vector{Kind::Terrain}
                                                     : std::vector{Kind::Countries, Kind::Cities};
      for (Kind kind : kinds) {
        const std::vector<int> places = WidestNames(m, kind == Kind::Cities);
        if (places.size() < 2) continue;
        const std::string where = std::string(m.window) + " in language " +
                                  std::to_string(language) + (kind == Kind::Cities ? ", cities" : "");
        StartTestOn(places, {.kind = kind});
        ASSERT_TRUE(tom().IsTesting) << where;
        // The first missed, the other answered right where a click can find it, else
        // missed too; a place that takes no test is left out.
        AnswerDialog(fw::DialogButton::Cancel);
        application->MenuCommand("FileSkip");
        if (tom().IsTesting) AnswerRight();
        if (tom().IsTesting) application->MenuCommand("FileSkip");
        auto report = fw::FindInstance("DetailedReport").As<DetailedReport>();
        ASSERT_TRUE(report && report->Visible()) << where;
        EXPECT_GE(report->IncorrectList()->ListCount(), 1) << where;
        EXPECT_EQ(CutNames(*report->CorrectList(), 0).join(", ").toStdString(), "") << where;
        EXPECT_EQ(CutNames(*report->IncorrectList(), 0).join(", ").toStdString(), "") << where;
        auto right = report->CorrectList(), wrong = report->IncorrectList();
        EXPECT_LT(right->Left() + right->Width(), wrong->Left()) << where;
        EXPECT_LE(wrong->Left() + wrong->Width(), report->Width()) << where;
        EXPECT_LE(report->TestIncorrect()->Left() + report->TestIncorrect()->Width(), report->Width()) << where;
        EXPECT_GE(report->Width(), 346) << where << ": never narrower than its design";
        report->Close();
        // The next test ticks its places from a new list.
        if (auto customise = fw::FindInstance("CustomiseTest")) customise->Close();
      }
    }
  }
}

TEST_F(EndOfTest, TestUntil100RetestsTheMissedPlacesUntilAllAreRight) {
  OpenMap("PoliticalMapsAfrica");
  StartTest({.kind = Kind::Countries, .until100 = true});
  std::vector<int> missed;
  for (int i = 0; i < 2; ++i) {
    missed.push_back(tom().MasterNumber);
    application->MenuCommand("FileSkip");
  }
  AnswerAllRight();
  EXPECT_EQ(LastDialog().explanation, "You got 96% of Africa correct.");
  ASSERT_TRUE(tom().IsTesting) << "the missed places are asked again";
  EXPECT_EQ(tom().NumberOfPlaces, 2);
  std::sort(missed.begin(), missed.end());
  EXPECT_EQ(tom().PersistentAreas, missed);
  AnswerAllRight();
  EXPECT_EQ(LastDialog().explanation,
            "You got 100% of the questions asked correct.\nThat is 3% of Africa.");
  EXPECT_FALSE(tom().IsTesting) << "100%: no further retest";
  EXPECT_EQ(application->Sophie->AllCountries[kAfrica], 96);
}

TEST_F(EndOfTest, PercentagesAreExactWholeNumbers) {
  // 29 of the 50 states is 58%, though 29 / 50 * 100 is 57.99999999999999 in doubles.
  OpenMap("ProvincialMapsUnitedStatesofAmerica");
  ASSERT_EQ(application->Moris->CurrentNumber, 49);
  StartTest({.kind = Kind::Countries});
  for (int i = 0; i < 21; ++i) application->MenuCommand("FileSkip");
  AnswerAllRight();
  EXPECT_EQ(LastDialog().explanation, "You got 58% of USA correct.")
      << LastDialog().explanation.toStdString();
}

TEST_F(EndOfTest, FilterArrayRemovesTheMissedPlaces) {
  std::vector<int> first{3, 1};
  std::vector<int> second{5, 1, 3, 7};
  EXPECT_EQ(tom().FilterArray(first, second), (std::vector<int>{5, 7}));
  EXPECT_EQ(first, (std::vector<int>{1, 3})) << "sorted in place";
}

}  // namespace
