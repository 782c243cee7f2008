// The physical world map as the user meets it: its labels in the current language, the
// highlight under the pointer, the continent labels that open the physical maps, the
// label back to the political world, and the window's close box, toolbar and keys.

#include <map>

#include "framework/controls.h"
#include "framework/services.h"
#include "language/lucy_the_languages.h"
#include "language/the_constants.h"
#include "map/the_pointers.h"
#include "highlights.h"
#include "physical.h"
#include "prefs/the_preferences.h"
#include "windows/world.h"

namespace physical {
namespace {

// Exact fill colours of a highlight rectangle: at rest, and while its label is held down.
constexpr fw::Color kIdle{166, 166, 166};
constexpr fw::Color kPressed{137, 137, 137};

// The look of each highlight rectangle, by label index.
struct Look {
  // Mirrors the rectangle's Visible().
  bool shown;
  // Mirrors the rectangle's FillColor().
  fw::Color fill;
  // The defaulted equality lets EXPECT_EQ compare whole maps of looks at once.
  bool operator==(const Look&) const = default;
};
// Only the red channel of the fill is printed, which is enough to tell kIdle (166) from kPressed
// (137) in a failure message.
std::ostream& operator<<(std::ostream& os, const Look& l) {
  return os << (l.shown ? "shown" : "hidden") << " fill " << int(l.fill.r);
}

// Reads the highlight of every continent label, keyed by index; 1 and 2 are skipped because those
// labels have no highlight rectangle, so RoundRectangle1(1) would give nothing to dereference.
std::map<int, Look> Looks(const WorldPhysical& w) {
  std::map<int, Look> looks;
  for (int i : {0, 3, 4, 5, 6, 7, 8, 9}) {
    auto rect = w.RoundRectangle1(i);
    looks[i] = {rect->Visible(), rect->FillColor()};
  }
  return looks;
}

// Builds the expected looks: every highlight hidden with the idle fill, then the given entries
// override that, so AllIdleBut({{4, {true, kIdle}}}) expects only Europe's highlight shown.
std::map<int, Look> AllIdleBut(std::initializer_list<std::pair<const int, Look>> others) {
  std::map<int, Look> looks;
  for (int i : {0, 3, 4, 5, 6, 7, 8, 9}) looks[i] = {false, kIdle};
  for (const auto& [i, look] : others) looks[i] = look;
  return looks;
}

class WorldPhysicalTest : public PhysicalTest {
 protected:
  // Sound is switched on after Start so that the fake audio records the sounds the tests compare.
  void SetUp() override {
    PhysicalTest::SetUp();
    Start();
    ThePreferences::likeSound = true;
  }
  // Returns the file names played so far and clears the record, so each call reports only what was
  // played since the previous call.
  std::vector<QString> SoundsPlayed() {
    std::vector<QString> played;
    for (const auto& p : fakes.audio->played) played.push_back(p.fileName);
    fakes.audio->played.clear();
    return played;
  }
};

TEST_F(WorldPhysicalTest, ShowsTheContinentsInEnglish) {
  auto w = OpenWorldPhysical();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->Visible());
  // Only the hub's own map flag is set while it is open.
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{"WorldPhysical"});
  EXPECT_TRUE(application->PhysicalView);
  const std::pair<int, const char*> kTexts[] = {
      {0, "North America"}, {3, "South America"}, {4, "Europe"}, {5, "Africa"},
      {6, "The Middle East"}, {7, "Asia"}, {8, "Oceania"}, {9, "Switch to Political World..."}};
  for (auto [i, text] : kTexts) {
    EXPECT_EQ(w->StaticText1(i)->Text().toStdString(), text);
    EXPECT_EQ(w->StaticText1(i)->TextColor(), fw::kWhite) << i;
    EXPECT_TRUE(w->StaticText1(i)->Visible()) << i;
  }
  EXPECT_EQ(w->StaticText12()->Text(), "Click on any continent to begin...");
  EXPECT_EQ(w->Title(), "World - Physical");
  // No highlight shows before the pointer has moved.
  EXPECT_EQ(Looks(*w), AllIdleBut({}));
  // Neither Back to World nor Customise Test has anything to do here.
  EXPECT_FALSE(w->BackButton->Enabled());
  EXPECT_FALSE(w->PrefsButton->Enabled());
  EXPECT_TRUE(w->testButton->Enabled());
}

TEST_F(WorldPhysicalTest, ShowsTheContinentsInTheCurrentLanguageUnderAFixedTitle) {
  auto w = OpenWorldPhysical();
  // The labels follow the language at once, without reopening the window, while the title stays in
  // English.
  application->Lucy->CheckLanguage(1);  // French
  EXPECT_EQ(w->StaticText1(0)->Text(), QString::fromUtf8("Amérique du Nord"));
  EXPECT_EQ(w->StaticText1(7)->Text(), "Asie");
  EXPECT_EQ(w->StaticText1(9)->Text(), QString::fromUtf8("Passer au Monde Politique..."));
  EXPECT_EQ(w->StaticText12()->Text(), "Cliquez sur un continent pour commencer...");
  EXPECT_EQ(w->Title(), "World - Physical");
}

TEST_F(WorldPhysicalTest, TheHighlightFollowsThePointerAndDarkensWhilePressed) {
  auto w = OpenWorldPhysical();
  // Moving from one label to another leaves only the label under the pointer highlighted.
  Hover(*w, *w->StaticText1(4));
  EXPECT_EQ(Looks(*w), AllIdleBut({{4, {true, kIdle}}}));
  Hover(*w, *w->StaticText1(5));
  EXPECT_EQ(Looks(*w), AllIdleBut({{5, {true, kIdle}}}));
  Hover(*w, QPoint(300, 30));  // open sea
  EXPECT_EQ(Looks(*w), AllIdleBut({}));
  // A press keeps the highlight shown but darkens its fill, and no label changes its white text.
  Press(*w, Centre(*w->StaticText1(8)));
  EXPECT_EQ(Looks(*w), AllIdleBut({{8, {true, kPressed}}}));
  for (int i : {4, 5, 8}) EXPECT_EQ(w->StaticText1(i)->TextColor(), fw::kWhite) << i;
}

// Under the pointer a continent's name stands on its highlight, not on its upper edge nor
// off its ends, however long the name is in the current language.
TEST_F(WorldPhysicalTest, TheLitNameStandsOnItsHighlightInEveryLanguage) {
  // Each language gets a fresh window so its labels are laid out with that language's names.
  for (int language = 0; language < 12; ++language) {
    application->Lucy->CheckLanguage(language);
    auto w = OpenWorldPhysical();
    for (int i : {0, 3, 4, 5, 6, 7, 8, 9})
      highlights::ExpectNameOnItsHighlight(*w, *w->StaticText1(i), *w->RoundRectangle1(i),
                                           QPoint(300, 30));  // open sea
  }
}

TEST_F(WorldPhysicalTest, AReleaseAwayFromThePressedLabelStillOpensItsMap) {
  auto w = OpenWorldPhysical();
  Press(*w, Centre(*w->StaticText1(4)));
  // The pointer leaves the label before the release, yet Europe still opens: the pressed label,
  // not the release point, picks the map.
  w->DeliverMouseMove(300, 30);
  w->DeliverMouseRelease(300, 30);
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{"EuropeGeoWindow"});
}

class ContinentLabel : public WorldPhysicalTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(ContinentLabel, OpensItsPhysicalMapAndClosesTheWorld) {
  auto w = OpenWorldPhysical();
  // Discards sounds made while opening the world, so only the click's sound is compared.
  SoundsPlayed();
  Click(*w, *w->StaticText1(GetParam().worldLabel));
  EXPECT_TRUE(w->IsClosed());
  EXPECT_FALSE(fw::FindInstance("WorldPhysical"));
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{maps::Info(GetParam().map).window});
  EXPECT_TRUE(application->PhysicalView);
  EXPECT_EQ(SoundsPlayed(), std::vector<QString>{"goInto.aif"});
  auto map = maps::ExistingWindow(GetParam().map);
  ASSERT_TRUE(map);
  EXPECT_TRUE(map->Visible());
  EXPECT_EQ(map->Title().toStdString(), GetParam().englishTitle);
  // The opened map also becomes the current window that other code reads.
  EXPECT_EQ(ThePointers::CurrentWindow.get(), map.get());
}

INSTANTIATE_TEST_SUITE_P(SevenMaps, ContinentLabel, ::testing::ValuesIn(kMaps));

TEST_F(WorldPhysicalTest, TheLastLabelReturnsToThePoliticalWorld) {
  auto w = OpenWorldPhysical();
  SoundsPlayed();
  Click(*w, *w->StaticText1(9));
  EXPECT_TRUE(w->IsClosed());
  EXPECT_FALSE(application->PhysicalView);
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{"World"});
  EXPECT_TRUE(World::Instance()->Visible());
  EXPECT_EQ(SoundsPlayed(), std::vector<QString>{"goInto.aif"});
}

TEST_F(WorldPhysicalTest, ComingBackBuildsItAfreshWithEveryHighlightIdle) {
  auto w = OpenWorldPhysical();
  Hover(*w, *w->StaticText1(7));
  Click(*w, *w->StaticText1(7));
  // Going back from Asia builds a new hub: a different instance, with the highlight that was lit
  // over Asia not carried over.
  application->MenuCommand("ViewBack");
  auto again = Own<WorldPhysical>(MapId::WorldPhysical);
  ASSERT_TRUE(again);
  EXPECT_NE(again.get(), w.get());
  EXPECT_TRUE(again->Visible());
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{"WorldPhysical"});
  EXPECT_EQ(Looks(*again), AllIdleBut({}));
  EXPECT_EQ(again->StaticText1(7)->Text(), "Asia");
}

TEST_F(WorldPhysicalTest, ItsCloseBoxLeavesNoMapCurrent) {
  auto w = OpenWorldPhysical();
  // Closing by the close box clears every map flag, so the test command then only shows message
  // box 149 instead of starting a test.
  w->Close();
  EXPECT_TRUE(FlagsSet(moris()).empty());
  application->MenuCommand("FileTest");
  EXPECT_EQ(fakes.dialogs->messageBoxes.back(), TheConstants::constants[149]);
}

TEST_F(WorldPhysicalTest, BackAndTheSpaceBar) {
  auto w = OpenWorldPhysical();
  SoundsPlayed();
  // Back stays on the physical side's hub, quietly.
  application->MenuCommand("ViewBack");
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{"WorldPhysical"});
  EXPECT_TRUE(w->Visible() && !w->IsClosed());
  EXPECT_TRUE(SoundsPlayed().empty());
  // No arrow leads anywhere from here; Space switches to the political world.
  Key(*w, Qt::Key_Left);
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{"WorldPhysical"});
  // Space leaves for the political world but, unlike a label click, hides the hub rather than
  // closing it.
  Key(*w, Qt::Key_Space);
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{"World"});
  EXPECT_FALSE(application->PhysicalView);
  EXPECT_FALSE(w->Visible());
  EXPECT_FALSE(w->IsClosed()) << "left by a map switch, it is hidden and kept";
}

TEST_F(WorldPhysicalTest, HidingTheNamesHidesEveryRegionLabel) {
  auto w = OpenWorldPhysical();
  // The command toggles: the first call hides labels 0 to 9, including the two off-window ones,
  // while the prompt in StaticText12 stays visible.
  application->MenuCommand("ViewShowCountries");
  for (int i = 0; i <= 9; ++i) EXPECT_FALSE(w->StaticText1(i)->Visible()) << i;
  EXPECT_TRUE(w->StaticText12()->Visible());
  application->MenuCommand("ViewShowCountries");
  // After the second toggle only the continent labels are checked; 1 and 2 lie off-window and
  // disabled.
  for (int i : {0, 3, 4, 5, 6, 7, 8, 9}) EXPECT_TRUE(w->StaticText1(i)->Visible()) << i;
}

}  // namespace
}  // namespace physical
