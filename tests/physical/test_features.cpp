// Features tests on the physical maps, answered as a user answers them: on the feature
// labels, which read "Here" until found. A whole test on every map, every question whole
// in its box in every language, a wrong label, a click on the picture, a skip, the
// labels' look under the pointer, and the physical full world test moving from one map
// to the next.

#include <set>

#include "framework/dispatch.h"
#include "keys/the_colors.h"
#include "language/lucy_the_languages.h"
#include "language/the_constants.h"
#include "map/the_pointers.h"
#include "physical.h"
#include "places/the_countries.h"
#include "places/the_terrain.h"
#include "quiz/quiz_windows.h"
#include "quiz/test_sheet.h"
#include "quiz/tom_the_test.h"
#include "scores/sophie_the_scores.h"

namespace physical {
namespace {

const QString& Here() { return TheConstants::constants[131]; }
constexpr fw::Color kHereOnWhite{210, 210, 210};
constexpr fw::Color kHereOnBlack{50, 50, 50};

class FeaturesTest : public PhysicalTest {
 protected:
  void SetUp() override {
    PhysicalTest::SetUp();
    RegisterQuizWindows();
    Start();
  }
  TomTheTest& tom() { return *application->Tom; }

  // Test > Test, features ticked on the sheet, then Go.
  void StartFeaturesTest(bool worldTest = false) {
    tom().SeedShuffle(5);
    application->MenuCommand("FileTest");
    auto sheet = ::Test::Instance();
    sheet->RadioButtonTerrain()->SetValue(true);
    sheet->CheckBox4()->SetValue(worldTest);
    fw::Dispatch([&] { sheet->PushButton1()->Push(); });
    ASSERT_TRUE(tom().IsTesting);
    ASSERT_TRUE(tom().TerrainTestCurrent);
  }

  // Clicks the label of a feature where no other label covers it.
  void ClickFeature(PhysicalMapWindow& w, int feature) {
    auto label = w.StaticTextGeo(feature);
    const auto p = PointOn(w, *label);
    ASSERT_TRUE(p) << "feature " << feature << " cannot be clicked";
    fw::Dispatch([&] { Click(w, *p); });
  }
};

class WholeMap : public FeaturesTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(WholeMap, EveryFeatureFoundOnItsLabelScoresAHundred) {
  const MapInfo& info = maps::Info(GetParam().map);
  auto w = Open(GetParam().map);
  StartFeaturesTest();
  EXPECT_TRUE(w->RoundRectangle1()->Visible());
  EXPECT_TRUE(w->AlexTheAsker()->Visible());
  for (int i = 0; i <= *info.count; ++i) {
    auto label = w->StaticTextGeo(i);
    EXPECT_EQ(label->Text(), Here()) << i;
    EXPECT_EQ(label->TextColor(), IsBlack(GetParam(), i) ? kHereOnBlack : kHereOnWhite) << i;
  }
  fakes.dialogs->dialogAnswers.push_back(fw::DialogButton::Action);  // the end-of-test report
  std::set<int> asked;
  const auto& names = *TheTerrain::FeaturesOfMap(info.mapNumber);
  for (int guard = 0; tom().IsTesting && guard <= *info.count + 1; ++guard) {
    const int feature = tom().MasterNumber;
    EXPECT_TRUE(asked.insert(feature).second) << "asked twice: " << feature;
    // An English question opens by the feature's grammar ("Where are the Alps?").
    const int grammar = (*TheTerrain::GrammarFlagsOfMap(info.mapNumber))[size_t(feature)];
    EXPECT_EQ(w->AlexTheAsker()->Text(),
              TheCountries::EnglishAsk[size_t(grammar)] + names[size_t(feature)] + "?");
    ClickFeature(*w, feature);
    if (tom().IsTesting) {
      EXPECT_EQ(w->StaticTextGeo(feature)->Text(), names[size_t(feature)]) << "found: " << feature;
    }
  }
  EXPECT_FALSE(tom().IsTesting);
  EXPECT_EQ(int(asked.size()), *info.count + 1);
  EXPECT_EQ(application->Sophie->AllCountries[size_t(info.mapNumber)], 100);
  EXPECT_FALSE(w->RoundRectangle1()->Visible());
  for (int i = 0; i <= *info.count; ++i) {
    EXPECT_EQ(w->StaticTextGeo(i)->Text(), names[size_t(i)]) << i;
    EXPECT_EQ(w->StaticTextGeo(i)->TextColor(), IsBlack(GetParam(), i) ? fw::kBlack : fw::kWhite)
        << i;
  }
}

INSTANTIATE_TEST_SUITE_P(SevenMaps, WholeMap, ::testing::ValuesIn(kMaps));

// The question stands in its grey box, which cuts off whatever runs past its edges: the
// longest names ("グレート・ディバイディング・レーンジ（大分水山脈）") must still be read
// whole, in every language. Each question is looked at, then skipped with Space.
TEST_P(WholeMap, EveryQuestionStandsWholeInItsBoxInEveryLanguage) {
  const MapInfo& info = maps::Info(GetParam().map);
  for (int language = 0; language < 12; ++language) {
    SCOPED_TRACE("language " + std::to_string(language));
    application->Lucy->CheckLanguage(language);
    auto w = Open(GetParam().map);
    ASSERT_TRUE(w);
    StartFeaturesTest();
    auto asker = w->AlexTheAsker();
    auto box = w->RoundRectangle1();
    const QRect inside(box->Left(), box->Top(), box->Width(), box->Height());
    fakes.dialogs->dialogAnswers.push_back(fw::DialogButton::Action);  // the end-of-test report
    for (int guard = 0; tom().IsTesting && guard <= *info.count + 1; ++guard) {
      const QRect drawn = asker->TextBounds();
      EXPECT_FALSE(drawn.isEmpty()) << asker->Text().toStdString();
      EXPECT_TRUE(inside.contains(drawn))
          << asker->Text().toStdString() << ": drawn at " << drawn.x() << "," << drawn.y() << " "
          << drawn.width() << "x" << drawn.height() << ", its box " << inside.x() << ","
          << inside.y() << " " << inside.width() << "x" << inside.height();
      Key(*w, Qt::Key_Space);
    }
    EXPECT_FALSE(tom().IsTesting);
  }
}

TEST_F(FeaturesTest, HereLabelsLightUpUnderThePointer) {
  auto w = Open(MapId::AfricaGeoWindow);
  StartFeaturesTest();
  auto sahara = w->StaticTextGeo(4);  // black on the map, so dark grey while unfound
  auto indian = w->StaticTextGeo(1);
  EXPECT_EQ(sahara->TextColor(), kHereOnBlack);
  Hover(*w, *PointOn(*w, *sahara));
  EXPECT_EQ(sahara->TextColor(), fw::kWhite);
  EXPECT_TRUE(application->Little) << "the picture under the label stands aside";
  Hover(*w, *PointOn(*w, *indian));
  EXPECT_EQ(sahara->TextColor(), kHereOnBlack);
  EXPECT_EQ(indian->TextColor(), fw::kWhite);
  Hover(*w, QPoint(5, 5));
  EXPECT_EQ(indian->TextColor(), kHereOnWhite);
  EXPECT_FALSE(application->Little);
}

TEST_F(FeaturesTest, AWrongLabelCountsAMissAndThePictureOnlySoundsWrong) {
  ThePreferences::likeSound = true;
  auto w = Open(MapId::EuropeGeoWindow);
  StartFeaturesTest();
  const int asked = tom().MasterNumber;
  fakes.audio->played.clear();
  ClickFeature(*w, asked == 0 ? 1 : 0);
  EXPECT_EQ(tom().MasterNumber, asked);
  EXPECT_EQ(tom().IncorrectClickCount, 1);
  ASSERT_FALSE(fakes.audio->played.empty());
  EXPECT_EQ(fakes.audio->played.back().fileName, "no.aif");
  // The picture has no key colours: any click on it matches no feature.
  std::optional<QPoint> free;
  for (int y = 5; y < w->Height() && !free; y += 9)
    for (int x = 5; x < w->Width() && !free; x += 9)
      if (!w->ControlAt(x, y)) free = QPoint(x, y);
  ASSERT_TRUE(free);
  fakes.audio->played.clear();
  fw::Dispatch([&] { Click(*w, *free); });
  EXPECT_EQ(tom().MasterNumber, asked);
  EXPECT_EQ(tom().IncorrectClickCount, 1) << "no miss counted for the picture";
  ASSERT_EQ(fakes.audio->played.size(), 1u);
  EXPECT_EQ(fakes.audio->played[0].fileName, "no.aif");
}

TEST_F(FeaturesTest, SkipRevealsTheFeatureInTheWrongAnswerColour) {
  auto w = Open(MapId::MidEastGeoWindow);
  StartFeaturesTest();
  const int asked = tom().MasterNumber;
  application->MenuCommand("FileSkip");
  auto label = w->StaticTextGeo(asked);
  EXPECT_EQ(label->Text(), (*TheTerrain::FeaturesOfMap(21))[size_t(asked)]);
  EXPECT_EQ(label->TextColor(), fw::Color(255, 1, 27));
  EXPECT_NE(tom().MasterNumber, asked);
  application->MenuCommand("FileTest");  // ends the test; the miss keeps its colour
  EXPECT_FALSE(tom().IsTesting);
  EXPECT_EQ(label->TextColor(), fw::Color(255, 1, 27));
}

TEST_F(FeaturesTest, TheFullWorldTestStartsInNorthAmericaAndMovesToSouthAmerica) {
  auto world = OpenWorldPhysical();
  ASSERT_TRUE(world);
  StartFeaturesTest(/*worldTest=*/true);
  EXPECT_FALSE(world->Visible());
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{"NorthAmericaGeoWindow"});
  auto north = Own<PhysicalMapWindow>(MapId::NorthAmericaGeoWindow);
  ASSERT_TRUE(north);
  fakes.dialogs->dialogAnswers.push_back(fw::DialogButton::Action);  // Continue to Next Map
  for (int guard = 0; guard <= 20 && moris().IsGeoNorthAmerica; ++guard)
    ClickFeature(*north, tom().MasterNumber);
  EXPECT_TRUE(north->IsClosed());
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{"SouthGeoWindow"});
  EXPECT_TRUE(tom().IsTesting);
  EXPECT_TRUE(tom().TerrainTestCurrent);
  EXPECT_TRUE(application->PhysicalView);
  auto south = maps::ExistingWindow(MapId::SouthGeoWindow);
  ASSERT_TRUE(south);
  EXPECT_EQ(south->Find<fw::StaticText>("StaticTextGeo", 0)->Text(), Here());
}

}  // namespace
}  // namespace physical
