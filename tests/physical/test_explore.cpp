// Exploring a physical map as a user does: the ways in and what then shows (every
// feature named in the current language, in its colour), a click on a feature label
// speaking it, the context menu, dragging by the picture, the arrow keys and Space,
// Back and the toolbar, and the window's life: hidden and kept, or closed and rebuilt.

#include <optional>

#include "framework/controls.h"
#include "framework/picture.h"
#include "keys/flag_files.h"
#include "framework/services.h"
#include "language/lucy_the_languages.h"
#include "language/the_constants.h"
#include "map/the_pointers.h"
#include "physical.h"
#include "places/the_countries.h"
#include "places/the_terrain.h"
#include "prefs/the_preferences.h"
#include "quiz/flags_window.h"
#include "real_input.h"

namespace physical {
namespace {

// Dereferences the names table TheTerrain holds for the map's mapNumber; callers index it by
// feature number, the same index StaticTextGeo takes.
const std::vector<QString>& Features(const MapInfo& info) {
  return *TheTerrain::FeaturesOfMap(info.mapNumber);
}

// Every feature label of the shown map carries its feature's name in the current
// language and its colour, and is what the rest of the program reaches as that place.
void ExpectNamedAndColoured(const MapCase& c, const PhysicalMapWindow& w) {
  const MapInfo& info = maps::Info(c.map);
  // The bound is inclusive, so info.count is the highest feature index: a count of 30 checks
  // labels 0 through 30, 31 in all. ASSERT ends this helper at the first missing label, before it
  // is dereferenced below.
  for (int i = 0; i <= *info.count; ++i) {
    auto label = w.StaticTextGeo(i);
    ASSERT_TRUE(label) << i;
    // The expected name is read from the terrain table at call time, so the same helper serves
    // every language once CheckLanguage has run.
    EXPECT_EQ(label->Text(), Features(info)[size_t(i)]) << info.window << " " << i;
    EXPECT_FALSE(label->Text().isEmpty()) << info.window << " " << i;
    // The colour follows the case's blackFeatures list, and any index not listed there must be
    // white, so a feature newly drawn in black needs adding to kMaps too.
    EXPECT_EQ(label->TextColor(), IsBlack(c, i) ? fw::kBlack : fw::kWhite)
        << info.window << " " << i;
    EXPECT_TRUE(label->Visible()) << i;
    // CountryText and TerrainName are shared tables the rest of the program reads as the current
    // places; once a physical map is shown, slot i must hold this very label and its text.
    EXPECT_EQ(ThePointers::CountryText[size_t(i)].get(), label.get()) << i;
    EXPECT_EQ(ThePointers::TerrainName[size_t(i)], label->Text()) << i;
  }
  // The title is matched against the Continents table at the map's mapNumber, so it follows a
  // language switch just as the labels do.
  EXPECT_EQ(w.Title(), TheCountries::Continents[size_t(info.mapNumber)]);
  // Each shared pointer must lead to this window's own controls; one left over from another window
  // fails here.
  EXPECT_EQ(ThePointers::CurrentWindow.get(), &w);
  EXPECT_EQ(ThePointers::TheAskingText.get(), w.AlexTheAsker().get());
  EXPECT_EQ(ThePointers::TheRoundRectangle.get(), w.RoundRectangle1().get());
  EXPECT_EQ(ThePointers::Watermark.get(), w.Watermark().get());
}

// Each test runs once per MapCase, and SetUp starts the program afresh before each, so every case
// opens its map from the start-up state.
class PhysicalExplore : public PhysicalTest, public ::testing::WithParamInterface<MapCase> {
 protected:
  void SetUp() override {
    PhysicalTest::SetUp();
    Start();
  }
};

TEST_P(PhysicalExplore, TheWindowMenuShowsItNamedInEnglish) {
  const MapInfo& info = maps::Info(GetParam().map);
  auto w = Open(GetParam().map);
  ASSERT_TRUE(w);
  // Exactly one map flag may be set after opening, the opened map's own; a flag left over from the
  // start-up map would show up here.
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{info.window});
  EXPECT_TRUE(application->PhysicalView);
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(w->Title().toStdString(), GetParam().englishTitle);
  // CurrentNumber must equal the map's count, the same inclusive upper index the label loop uses.
  EXPECT_EQ(moris().CurrentNumber, *info.count);
  EXPECT_EQ(moris().CurrentMapType, TheConstants::constants[125]);
  ExpectNamedAndColoured(GetParam(), *w);
  // The toolbar leads back to the physical world and offers the customise window; Hint
  // and Skip wait for a test.
  EXPECT_TRUE(w->BackButton->Enabled());
  EXPECT_TRUE(w->PrefsButton->Enabled());
  EXPECT_FALSE(w->HelpButton->Enabled());
  EXPECT_FALSE(w->skipButton->Enabled());
}

TEST_P(PhysicalExplore, AFeatureLabelSpeaksItsNameAndShowsNoFlag) {
  ThePreferences::likeSpeech = true;
  ThePreferences::LikeFlags = true;
  const MapInfo& info = maps::Info(GetParam().map);
  auto w = Open(GetParam().map);
  for (int i = 0; i <= *info.count; ++i) {
    auto label = w->StaticTextGeo(i);
    // PointOn finds a spot where this label, not one laid over it, takes the click, so the click
    // below cannot reach a neighbouring label by mistake.
    const auto p = PointOn(*w, *label);
    ASSERT_TRUE(p) << "feature " << i << " can be clicked somewhere";
    // Cleared before each click, so a size of 1 proves that one click speaks exactly once, with
    // the label's own text.
    fakes.speech->spoken.clear();
    Click(*w, *p);
    ASSERT_EQ(fakes.speech->spoken.size(), 1u) << i;
    EXPECT_EQ(fakes.speech->spoken[0].text, label->Text()) << i;
    // With LikeFlags on, the flags window must either not exist or stay hidden after a feature is
    // clicked.
    EXPECT_FALSE(fw::FindInstance("FlagsWindow") && fw::FindInstance("FlagsWindow")->Visible())
        << "a feature has no flag: " << i;
  }
  // Clicking every feature in turn must never switch the map.
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{info.window});
}

TEST_P(PhysicalExplore, ThePictureDragsTheWindow) {
  auto w = Open(GetParam().map);
  std::optional<QPoint> free;
  // Scans a 7-pixel grid from (5,5) for a point with no control on it, which is bare picture; a
  // map covered everywhere on that grid fails at the ASSERT.
  for (int y = 5; y < w->Height() && !free; y += 7)
    for (int x = 5; x < w->Width() && !free; x += 7)
      if (!w->ControlAt(x, y)) free = QPoint(x, y);
  ASSERT_TRUE(free);
  const QPoint origin(w->Left(), w->Top());
  // Both the fake pointer, in screen coordinates (window origin plus the local point), and the
  // delivered window coordinates move by (40,25), so the window must end up 40 right and 25 down
  // whichever of the two the drag follows.
  fakes.pointer->position = origin + *free;
  w->DeliverMousePress(free->x(), free->y());
  fakes.pointer->position += QPoint(40, 25);
  w->DeliverMouseMove(free->x() + 40, free->y() + 25);
  w->DeliverMouseRelease(free->x() + 40, free->y() + 25);
  EXPECT_EQ(QPoint(w->Left(), w->Top()), origin + QPoint(40, 25));
}

TEST_P(PhysicalExplore, SpaceSwitchesToThePoliticalTwin) {
  auto w = Open(GetParam().map);
  const MapId twin = GetParam().politicalTwin;
  // Space leads to the case's politicalTwin: that map's flag alone is set, PhysicalView turns off
  // and the physical window is hidden.
  Key(*w, Qt::Key_Space);
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{maps::Info(twin).window});
  EXPECT_FALSE(application->PhysicalView);
  EXPECT_FALSE(w->Visible());
}

TEST_P(PhysicalExplore, BackAndTheToolbarReturnToThePhysicalWorld) {
  auto w = Open(GetParam().map);
  // Back from any continent leads to WorldPhysical, never to the political world.
  application->MenuCommand("ViewBack");
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{"WorldPhysical"});
  EXPECT_FALSE(w->Visible());
  EXPECT_FALSE(w->IsClosed()) << "left by Back, it is hidden and kept";
  EXPECT_TRUE(application->PhysicalView);
  auto again = Open(GetParam().map);
  // Reopening after Back must hand back the same object, so a hidden window is reused with its
  // state.
  EXPECT_EQ(again.get(), w.get());
  // The toolbar's "Back to World" item must lead to the same place as the menu's Back.
  w->MainToolbar1()->Press("Back to World");
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{"WorldPhysical"});
}

TEST_P(PhysicalExplore, ItsCloseBoxClearsItsFlagAndTheNextVisitRebuildsIt) {
  auto w = Open(GetParam().map);
  // Overwrites label 0 so that the check after reopening sees the real name again only if the
  // window was built anew rather than reused.
  w->StaticTextGeo(0)->SetText("scribbled");
  w->Close();
  // The close box clears the map's own flag, leaving no map flag set at all.
  EXPECT_TRUE(FlagsSet(moris()).empty());
  auto again = Open(GetParam().map);
  ASSERT_TRUE(again);
  EXPECT_NE(again.get(), w.get());
  ExpectNamedAndColoured(GetParam(), *again);
  // Eight toolbar items and a ViewBack handler on the new object show it wired up in full, not a
  // bare shell.
  EXPECT_EQ(again->MainToolbar1()->Items().size(), 8u) << "a toolbar of its own, built anew";
  EXPECT_TRUE(again->HasMenuHandler("ViewBack"));
}

// Failure messages name each case by its window through PrintTo.
INSTANTIATE_TEST_SUITE_P(SevenMaps, PhysicalExplore, ::testing::ValuesIn(kMaps));

// Where each arrow key leads from each physical map; none stays.
struct Arrow {
  MapId from;
  Qt::Key key;
  // nullopt marks an edge with no neighbour: the key leaves the same map current and its window
  // shown.
  std::optional<MapId> to;
};
const Arrow kArrows[] = {
    {MapId::EuropeGeoWindow, Qt::Key_Left, MapId::NorthAmericaGeoWindow},
    {MapId::EuropeGeoWindow, Qt::Key_Right, MapId::MidEastGeoWindow},
    {MapId::EuropeGeoWindow, Qt::Key_Down, MapId::AfricaGeoWindow},
    {MapId::EuropeGeoWindow, Qt::Key_Up, std::nullopt},
    {MapId::AsiaGeoWindow, Qt::Key_Left, MapId::MidEastGeoWindow},
    {MapId::AsiaGeoWindow, Qt::Key_Right, MapId::NorthAmericaGeoWindow},
    {MapId::AsiaGeoWindow, Qt::Key_Down, MapId::OceaniaGeoWindow},
    {MapId::AsiaGeoWindow, Qt::Key_Up, MapId::SouthGeoWindow},
    {MapId::OceaniaGeoWindow, Qt::Key_Left, MapId::AfricaGeoWindow},
    {MapId::OceaniaGeoWindow, Qt::Key_Right, MapId::SouthGeoWindow},
    {MapId::OceaniaGeoWindow, Qt::Key_Down, std::nullopt},
    {MapId::OceaniaGeoWindow, Qt::Key_Up, MapId::AsiaGeoWindow},
    {MapId::SouthGeoWindow, Qt::Key_Left, MapId::OceaniaGeoWindow},
    {MapId::SouthGeoWindow, Qt::Key_Right, MapId::AfricaGeoWindow},
    {MapId::SouthGeoWindow, Qt::Key_Down, std::nullopt},
    {MapId::SouthGeoWindow, Qt::Key_Up, MapId::NorthAmericaGeoWindow},
    {MapId::AfricaGeoWindow, Qt::Key_Left, MapId::SouthGeoWindow},
    {MapId::AfricaGeoWindow, Qt::Key_Right, MapId::MidEastGeoWindow},
    {MapId::AfricaGeoWindow, Qt::Key_Down, std::nullopt},
    {MapId::AfricaGeoWindow, Qt::Key_Up, MapId::EuropeGeoWindow},
    {MapId::NorthAmericaGeoWindow, Qt::Key_Left, MapId::AsiaGeoWindow},
    {MapId::NorthAmericaGeoWindow, Qt::Key_Right, MapId::EuropeGeoWindow},
    {MapId::NorthAmericaGeoWindow, Qt::Key_Down, MapId::SouthGeoWindow},
    {MapId::NorthAmericaGeoWindow, Qt::Key_Up, std::nullopt},
    {MapId::MidEastGeoWindow, Qt::Key_Left, MapId::EuropeGeoWindow},
    {MapId::MidEastGeoWindow, Qt::Key_Right, MapId::AsiaGeoWindow},
    {MapId::MidEastGeoWindow, Qt::Key_Down, std::nullopt},
    {MapId::MidEastGeoWindow, Qt::Key_Up, std::nullopt},
};

TEST_F(PhysicalTest, TheArrowKeysMoveBetweenThePhysicalMaps) {
  Start();
  for (const Arrow& a : kArrows) {
    // Each row opens its start map afresh from the Window menu, so no row depends on where the
    // previous key led.
    auto from = Open(a.from);
    // value_or turns a dead edge into an expectation that the starting map is still the one
    // flagged.
    const MapId expected = a.to.value_or(a.from);
    Key(*from, a.key);
    SCOPED_TRACE(std::string(maps::Info(a.from).window) + " key " + std::to_string(a.key));
    EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{maps::Info(expected).window});
    EXPECT_TRUE(application->PhysicalView);
    auto shown = maps::ExistingWindow(expected);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->Visible());
    // The starting window is hidden exactly when the key moved away; on a dead edge it stays
    // visible.
    EXPECT_EQ(from->Visible(), !a.to.has_value());
  }
}

// Spot checks against the name tables' own makers, and the design texts that differ
// from the English names.
struct Sample {
  int language;
  MapId map;
  int feature;
  const char* name;
};
const Sample kSamples[] = {
    {0, MapId::EuropeGeoWindow, 22, "Alps"},         // designed "Alpes"
    {0, MapId::MidEastGeoWindow, 8, "Tian Shan"},    // designed "Tien Shan"
    {0, MapId::MidEastGeoWindow, 32, "Volga"},       // designed "The Volga"
    {0, MapId::NorthAmericaGeoWindow, 17, "Great Lakes"},
    {0, MapId::AsiaGeoWindow, 11, "East Sea"},       // the disputed name, by default
    {1, MapId::EuropeGeoWindow, 0, "Océan Atlantique"},
    {1, MapId::EuropeGeoWindow, 22, "Alpes"},
    {2, MapId::EuropeGeoWindow, 22, "Alpen"},
    {2, MapId::OceaniaGeoWindow, 28, "Neuseeländische Alpen"},
    {9, MapId::EuropeGeoWindow, 22, "Alps"},         // Chinese shows the English features
};

TEST_F(PhysicalTest, EveryMapIsNamedInTheCurrentLanguage) {
  Start();
  for (int language : {0, 1, 2, 4, 9, 10}) {
    // The switch comes before the maps are opened, and ExpectNamedAndColoured compares against the
    // terrain table for whatever language is current by then.
    application->Lucy->CheckLanguage(language);
    for (const MapCase& c : kMaps) {
      auto w = Open(c.map);
      ASSERT_TRUE(w);
      SCOPED_TRACE("language " + std::to_string(language));
      ExpectNamedAndColoured(c, *w);
    }
    for (const Sample& s : kSamples) {
      if (s.language != language) continue;
      // Samples pin exact spellings; fromUtf8 keeps the non-ASCII letters in some of them intact.
      EXPECT_EQ(Open(s.map)->StaticTextGeo(s.feature)->Text(), QString::fromUtf8(s.name))
          << language << " " << maps::Info(s.map).window << " " << s.feature;
    }
  }
}

TEST_F(PhysicalTest, ALanguageSwitchRenamesTheShownMap) {
  Start();
  auto w = Open(MapId::EuropeGeoWindow);
  // The switch happens while the map is shown: the window must stay visible and current and be
  // relabelled in place.
  application->Lucy->CheckLanguage(2);  // German
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(w->StaticTextGeo(22)->Text(), "Alpen");
  EXPECT_EQ(w->Title(), TheCountries::Continents[19]);
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{"EuropeGeoWindow"});
}

TEST_F(PhysicalTest, TheContextMenuActsOnAFeatureLabel) {
  Start();
  auto w = Open(MapId::AfricaGeoWindow);
  auto label = w->StaticTextGeo(4);  // the Sahara
  const auto p = PointOn(*w, *label);
  ASSERT_TRUE(p);
  // Answers are queued before the click, and each contextual click takes one, in order.
  fakes.dialogs->popupAnswers.push_back(2);  // Speak Name
  Click(*w, *p, /*contextual=*/true);
  ASSERT_EQ(fakes.dialogs->popups.size(), 1u);
  ASSERT_EQ(fakes.speech->spoken.size(), 1u);
  EXPECT_EQ(fakes.speech->spoken[0].text, label->Text());
  fakes.dialogs->popupAnswers.push_back(0);  // the online look-up
  Click(*w, *p, /*contextual=*/true);
  ASSERT_EQ(fakes.desktop->opened.size(), 1u);
  // The look-up opens the ReferenceUrl built from the label's own text through the desktop
  // service.
  EXPECT_EQ(fakes.desktop->opened[0], ThePointers::ReferenceUrl(label->Text()));
  fakes.dialogs->popupAnswers.push_back(4);  // Hide Name
  Click(*w, *p, /*contextual=*/true);
  EXPECT_FALSE(label->Visible());
}

// A physical map has no flags of its own: the flag of the political map seen before,
// at the same place index, must not show under the feature's name.
TEST_F(PhysicalTest, ShowFlagOnAFeatureShowsTheBlankFlag) {
  Start();
  application->MenuCommand("PoliticalMapsAsia");
  // Index 2 is taken from the political Asia map, the same index as feature label 2 on physical
  // Asia, so a stale flag would land exactly under that feature.
  const auto china = ThePointers::CurrentFlags[2];
  ASSERT_TRUE(china);
  auto w = Open(MapId::AsiaGeoWindow);
  auto label = w->StaticTextGeo(2);
  ASSERT_EQ(label->Text(), "Gulf of Tongking");
  const auto p = PointOn(*w, *label);
  ASSERT_TRUE(p);
  fakes.dialogs->popupAnswers.push_back(1);  // Show Flag
  // This right click goes through Qt's own input path, unlike the DeliverMousePress clicks with
  // contextual set used above.
  real_input::Click(*w, *p, Qt::RightButton);
  ASSERT_EQ(fakes.dialogs->popups.size(), 1u);
  auto flags = FlagsWindow::Instance();
  EXPECT_TRUE(flags->Visible());
  EXPECT_EQ(flags->Title(), "Gulf of Tongking");
  // The backdrop must be the blank flag, not the political map's flag still held at index 2.
  EXPECT_NE(flags->FlagCanvas()->Backdrop(), china);
  EXPECT_EQ(flags->FlagCanvas()->Backdrop(), fw::Picture::Named(TheFlags::kBlankFlag));
}

TEST_F(PhysicalTest, TheMiddleEastsEmptyPlaceLabelStaysEmptyAndQuiet) {
  Start();
  ThePreferences::likeSpeech = true;
  ThePreferences::LikeFlags = true;
  // The cast reaches StaticTextCountry2, which only MidEastGeoWindow offers; ASSERT fails if the
  // map table made another class.
  auto w = std::dynamic_pointer_cast<MidEastGeoWindow>(Open(MapId::MidEastGeoWindow));
  ASSERT_TRUE(w);
  application->Lucy->CheckLanguage(1);
  // After the switch to language 1 this label still holds no text.
  EXPECT_TRUE(w->StaticTextCountry2()->Text().isEmpty());
  // With speech and flags both on, a click here must not switch the map: the Middle East flag
  // stays the only one set.
  Click(*w, QPoint(110, 440));
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{"MidEastGeoWindow"});
}

}  // namespace
}  // namespace physical
