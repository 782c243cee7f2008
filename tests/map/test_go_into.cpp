// Bringing a map up: every way into a map ends in GoInto, which names the map, publishes
// its controls, takes its key colours and flags, and sets the menu and the toolbar.

#include "map_fixture.h"

#include "app/menubar1.h"
#include "framework/picture.h"
#include "keys/the_colors.h"
#include "language/lucy_the_languages.h"
#include "map/the_pointers.h"
#include "map/the_values.h"
#include "places/the_cities.h"
#include "places/the_countries.h"
#include "prefs/the_preferences.h"
#include "windows/world.h"

namespace maptest {
namespace {

using ThePointers::CountryText;

// Start-up leaves the world as the current map with CurrentNumber 10, so indices 0 to 10 make
// eleven labels. The capital labels are empty, there is no asking text or watermark, and the
// toolbar buttons are disabled.
TEST_F(MapTest, StartUpShowsTheWorldNamedWithItsToolbarSet) {
  auto world = World::Instance();
  ASSERT_TRUE(Moris().JustWorld);
  EXPECT_TRUE(world->Visible());
  EXPECT_EQ(Moris().CurrentNumber, 10);
  EXPECT_EQ(CountryText[0]->Text(), "North America");
  EXPECT_EQ(CountryText[9]->Text(), "The Solar System");
  EXPECT_EQ(CountryText[10]->Text(), "Switch to Physical World...");
  EXPECT_EQ(world->Title(), "Geomirra");  // the world keeps the title of its design
  // The range is inclusive up to CurrentNumber, as for every map below.
  for (int i = 0; i <= 10; ++i) {
    EXPECT_EQ(CountryText[size_t(i)], world->StaticText1(i)) << i;
    EXPECT_EQ(ThePointers::CityText[size_t(i)]->Text(), "") << i;
  }
  EXPECT_EQ(ThePointers::CurrentWindow.get(), world.get());
  EXPECT_TRUE(ThePointers::TheAskingText.IsNil());
  EXPECT_TRUE(ThePointers::Watermark.IsNil());
  EXPECT_EQ(Moris().CurrentMapType, "Countries");
  EXPECT_EQ(ThePointers::TestCategoryNames, QStringList{" All"});
  EXPECT_EQ(MenuItemNamed("ViewSwitchtoPhysicalMaps").Text(), "Switch to Physical World");
  ASSERT_TRUE(world->BackButton);
  EXPECT_FALSE(world->BackButton->Enabled());
  EXPECT_FALSE(world->PrefsButton->Enabled());
  EXPECT_FALSE(world->HelpButton->Enabled());
  EXPECT_FALSE(world->skipButton->Enabled());
  // likeSound is on, so this shows that the start-up redraw plays nothing, not that sound is off.
  EXPECT_TRUE(fakes.audio->played.empty());  // the start-up redraw is silent
}

TEST_F(MapTest, AMapItemHidesTheWorldAndBringsTheMapUpNamedKeyedAndFlagged) {
  auto world = World::Instance();
  Menu("PoliticalMapsEurope");
  auto europe = Current();
  ASSERT_TRUE(Moris().IsEurope);
  EXPECT_FALSE(Moris().JustWorld);
  EXPECT_FALSE(world->Visible());
  // The world is hidden but kept open, to come back to.
  EXPECT_FALSE(world->IsClosed());
  EXPECT_TRUE(europe->Visible());
  EXPECT_EQ(Moris().CurrentNumber, 44);
  EXPECT_EQ(europe->Title(), "Europe");
  EXPECT_EQ(CountryText[2]->Text(), "United Kingdom");
  EXPECT_EQ(CountryText[44], europe->Find("StaticText1", 44));
  // Capitals carry their dot on the side their flag says.
  for (int i = 0; i <= 44; ++i) {
    const QString expected = TheCities::AddDot(TheCities::EuropeCities[size_t(i)],
                                               TheCities::EuropeDots[size_t(i)]);
    EXPECT_EQ(ThePointers::CityText[size_t(i)]->Text(), expected) << i;
  }
  EXPECT_EQ(ThePointers::RoundRectangleLink[37], europe->Find("RoundRectangleLink", 37));
  EXPECT_EQ(ThePointers::TheAskingText, europe->Find("AlexTheAsker"));
  EXPECT_EQ(ThePointers::Watermark, europe->Find("Watermark"));
  // Key colours: read from the picture at the probe points; places without one black.
  auto picture = fw::Picture::Named("EuropeMap.png");
  EXPECT_EQ(TheColors::Country[0], picture->Pixel(111, 54));
  EXPECT_EQ(TheColors::Country[44], picture->Pixel(559, 506));
  EXPECT_NE(TheColors::Country[0], fw::kBlack);
  // These places have no probe point, so their key colour stays black.
  for (int i : {5, 38, 39, 40, 41, 42, 43}) EXPECT_EQ(TheColors::Country[size_t(i)], fw::kBlack);
  // Flags: shared pictures by file name.
  EXPECT_EQ(ThePointers::CurrentFlags[6], fw::Picture::Named("France.gif"));
  EXPECT_EQ(ThePointers::CurrentFlags[44], fw::Picture::Named("Montenegro.png"));
  EXPECT_TRUE(europe->BackButton->Enabled());
  EXPECT_TRUE(europe->PrefsButton->Enabled());
  EXPECT_FALSE(europe->HelpButton->Enabled());
  EXPECT_EQ(TheColors::IncorrectColor, fw::Color(195, 1, 21));
  EXPECT_EQ(TheColors::CorrectColor, fw::kBlack);
  // Exactly one sound, the goInto sound at volume 70, because SetUp turned sound on.
  ASSERT_EQ(fakes.audio->played.size(), 1u);
  EXPECT_EQ(fakes.audio->played[0].fileName, "goInto.aif");
  EXPECT_EQ(fakes.audio->played[0].volume, 70);
}

// The same steps on a window built here from its own records: everything GoInto
// publishes comes from that window and the name tables, nothing from a real design.
TEST_F(MapTest, AWindowBuiltFromItsRecordsIsDressedByGoInto) {
  // The own resources folder starts empty, so the flag picture must be copied in; every Japan
  // place then expects NoFlag.png.
  CopyResource("NoFlag.png");
  auto japan = InstallTinyJapan();
  Menu("ProvincialMapsJapan");
  ASSERT_TRUE(Moris().IsJapan);
  EXPECT_TRUE(japan->Visible());
  // CurrentNumber 8 matches the nine place records, indices 0 to 8.
  EXPECT_EQ(Moris().CurrentNumber, 8);
  EXPECT_EQ(japan->Title(), TheCountries::Continents[27]);
  EXPECT_EQ(Moris().CurrentMapType, "States");
  for (int i = 0; i <= 8; ++i) {
    EXPECT_EQ(CountryText[size_t(i)], japan->Find("StaticText1", i)) << i;
    EXPECT_EQ(CountryText[size_t(i)]->Text(), TheCountries::JapanCountries[size_t(i)]) << i;
    // The records give every place label the help tag "tag"; the empty tag expected here is what
    // GoInto leaves.
    EXPECT_EQ(CountryText[size_t(i)]->HelpTag(), "") << i;
    EXPECT_EQ(ThePointers::CityText[size_t(i)], japan->Find("StaticText2", i)) << i;
    EXPECT_EQ(ThePointers::CityText[size_t(i)]->Text(),
              TheCities::AddDot(TheCities::JapanCities[size_t(i)], TheCities::JapanDots[size_t(i)]));
    EXPECT_EQ(ThePointers::CurrentFlags[size_t(i)], fw::Picture::Named("NoFlag.png")) << i;
  }
  EXPECT_EQ(ThePointers::CurrentWindow.get(), japan.get());
  EXPECT_EQ(ThePointers::TheAskingText, japan->Find("AlexTheAsker"));
  EXPECT_EQ(ThePointers::TheRoundRectangle, japan->Find("RoundRectangle1"));
  EXPECT_EQ(ThePointers::Watermark, japan->Find("Watermark"));
  // Place 0's colour is read at its probe point from the painted block. Place 8 has no probe point
  // and stays black.
  EXPECT_EQ(TheColors::Country[0], kPlaceColour[0]);
  EXPECT_EQ(TheColors::Country[8], fw::kBlack);
  EXPECT_EQ(MenuItemNamed("ViewSwitchtoPhysicalMaps").Text(), "Switch to Physical World");
  ASSERT_TRUE(japan->BackButton);
  EXPECT_TRUE(japan->BackButton->Enabled());
  EXPECT_TRUE(japan->PrefsButton->Enabled());
  EXPECT_FALSE(japan->HelpButton->Enabled());
  EXPECT_FALSE(japan->skipButton->Enabled());
  EXPECT_EQ(japan->testButton->Caption(), "Start Test");
}

TEST_F(MapTest, TestCategoriesFollowTheMapBroughtUp) {
  struct Case {
    const char* item;
    int rows;
  };
  // Each case gives the map item and how many category rows it publishes; names and numbers must
  // stay the same length.
  for (const Case c : {Case{"PoliticalMapsEurope", 8}, {"PoliticalMapsAfrica", 2},
                       {"PoliticalMapsMiddleEast", 3}, {"ProvincialMapsUnitedStatesofAmerica", 3},
                       {"PoliticalMapsAsia", 1}, {"PhysicalMapsEurope", 1}}) {
    Menu(c.item);
    EXPECT_EQ(ThePointers::TestCategoryNames.size(), c.rows) << c.item;
    EXPECT_EQ(ThePointers::TestCategoryNumbers.size(), c.rows) << c.item;
    // Row 0 is always " All", with no numbers.
    EXPECT_EQ(ThePointers::TestCategoryNames[0], " All") << c.item;
    EXPECT_EQ(ThePointers::TestCategoryNumbers[0], "") << c.item;
  }
  Menu("PoliticalMapsEurope");
  EXPECT_EQ(ThePointers::TestCategoryNames[3], " WW1: Central Powers");
  // The numbers are kept as one string, spacing included, exactly as stored.
  EXPECT_EQ(ThePointers::TestCategoryNumbers[3], "10, 13,17,25,26");
}

TEST_F(MapTest, ThePhysicalSideNamesFeaturesColoursThemAndKeepsTheCapitals) {
  Menu("PoliticalMapsAfrica");
  // Africa's capital label is kept to show that bringing up a physical map leaves the capitals
  // alone.
  const auto africaCapital = ThePointers::CityText[20];
  Menu("PhysicalMapsTheMiddleEast");
  auto window = Current();
  EXPECT_TRUE(application->PhysicalView);
  EXPECT_EQ(Moris().CurrentNumber, 32);
  EXPECT_EQ(Moris().CurrentMapType, "Terrain");
  EXPECT_EQ(MenuItemNamed("ViewSwitchtoPhysicalMaps").Text(), "Switch to Political World");
  EXPECT_EQ(TheColors::IncorrectColor, fw::Color(255, 1, 27));
  for (int i = 0; i <= 32; ++i) {
    // On the physical side the place labels are the "StaticTextGeo" controls, named after features
    // and coloured from CurrentTerrainColor.
    EXPECT_EQ(CountryText[size_t(i)], window->Find("StaticTextGeo", i)) << i;
    EXPECT_EQ(ThePointers::TerrainName[size_t(i)], CountryText[size_t(i)]->Text()) << i;
    EXPECT_EQ(CountryText[size_t(i)]->TextColor(), ThePointers::CurrentTerrainColor[size_t(i)]);
    // Physical maps take no key colours, so every entry is black.
    EXPECT_EQ(TheColors::Country[size_t(i)], fw::kBlack) << i;
  }
  EXPECT_EQ(ThePointers::CurrentTerrainColor[7], fw::kBlack);
  EXPECT_EQ(ThePointers::CurrentTerrainColor[6], fw::kWhite);
  EXPECT_EQ(ThePointers::CityText[20], africaCapital);  // capitals are left alone
  EXPECT_TRUE(CountryText[0]->Bold());
}

TEST_F(MapTest, HiddenNamesStayHiddenOnEveryMapBroughtUpWithTheirLinkLabels) {
  Menu("PoliticalMapsMiddleEast");
  // Hiding on one map must carry over to the next map brought up, including its link labels.
  Moris().CountriesHide();
  EXPECT_EQ(MenuItemNamed("ViewShowCountries").Text(), "Show Countries");
  Menu("PoliticalMapsAfrica");
  auto africa = Current();
  for (int i = 0; i <= 54; ++i) EXPECT_FALSE(CountryText[size_t(i)]->Visible()) << i;
  EXPECT_FALSE(africa->Find("LinkToMidEast")->Visible());
  // CitiesHide also hides the Africa window's "Line2".
  Moris().CitiesHide();
  EXPECT_FALSE(africa->Find("Line2")->Visible());
  EXPECT_FALSE(ThePointers::CityText[9]->Visible());
  Moris().CountriesShow();
  Moris().CitiesShow();
  Menu("PoliticalMapsMiddleEast");
  EXPECT_TRUE(CountryText[8]->Visible());
  for (const char* link : {"LinkToAfrica", "LinkToAsia", "LinkToEurope"})
    EXPECT_TRUE(Current()->Find(link)->Visible()) << link;
  EXPECT_EQ(MenuItemNamed("ViewShowCities").Text(), "Hide Cities");
}

TEST_F(MapTest, RegisterOnlyMapsLeaveCapitalPlaceholdersAsTheyAre) {
  Menu("PoliticalMapsCaribbean");
  // The Caribbean map has no capital labels for places 2 to 11; their entries stay nil rather than
  // being filled.
  for (int i = 2; i <= 11; ++i) EXPECT_TRUE(ThePointers::CityText[size_t(i)].IsNil()) << i;
  EXPECT_FALSE(ThePointers::CityText[12].IsNil());
  // Hiding cities with those nil entries must not fail.
  Moris().CitiesHide();  // the missing capitals are passed over
  Menu("ProvincialMapsBrazil");
  EXPECT_EQ(CountryText[0]->Text(), "Roraima");
  EXPECT_EQ(ThePointers::CurrentFlags[25], fw::Picture::Named("NoFlag.png"));
}

TEST_F(MapTest, GermanNamesWidenTwoEuropeLabelsAndTheyStayWide) {
  Menu("PoliticalMapsEurope");
  // Place 13's label is 58 wide in English; the German pass widens it to 83 and place 2's to 90.
  EXPECT_EQ(CountryText[13]->Width(), 58);
  application->Lucy->LanguageGerman = true;
  Moris().GoInto(false);
  EXPECT_EQ(CountryText[13]->Width(), 83);
  EXPECT_EQ(CountryText[2]->Width(), 90);
  application->Lucy->LanguageGerman = false;
  // Switching back to English keeps the widened labels.
  Moris().GoInto(false);
  EXPECT_EQ(CountryText[13]->Width(), 83);
}

TEST_F(MapTest, AMapChangeEndsARunningTestAgainstTheMapLeft) {
  Menu("PoliticalMapsAsia");
  // A running countries test is set up by hand on the engine; the map change must end it once and
  // clear IsTesting.
  tom->IsTesting = true;
  tom->CountriesTestCurrent = true;
  Menu("PoliticalMapsOceania");
  EXPECT_EQ(tom->ended, 1);
  EXPECT_FALSE(tom->IsTesting);
  EXPECT_FALSE(Current()->HelpButton->Enabled());
  EXPECT_FALSE(Current()->skipButton->Enabled());
}

TEST_F(MapTest, AddressToolbarTurnsTheTestButtonAndTheButtonsThatGoWithIt) {
  Menu("PoliticalMapsAsia");
  auto w = Current();
  Moris().AddressToolbar(true);
  EXPECT_EQ(w->testButton->Caption(), "End Test");
  // The caption turns, while the control's Name stays "Start Test".
  EXPECT_EQ(w->testButton->Name(), "Start Test");
  EXPECT_TRUE(w->HelpButton->Enabled());
  EXPECT_TRUE(w->skipButton->Enabled());
  EXPECT_FALSE(w->PrefsButton->Enabled());
  Moris().AddressToolbar(false);
  EXPECT_EQ(w->testButton->Caption(), "Start Test");
  EXPECT_FALSE(w->HelpButton->Enabled());
  EXPECT_TRUE(w->PrefsButton->Enabled());
}

TEST_F(MapTest, ClosedMapWindowIsRebuiltAndARedrawWithoutAMapShowsNothing) {
  Menu("PoliticalMapsAsia");
  auto asia = Current();
  asia->Close();
  EXPECT_FALSE(Moris().WindowVisible());
  // With no visible map, GoInto only resets the categories to " All" and does not show the closed
  // window again.
  Moris().GoInto(false);  // a language switch with no map
  EXPECT_EQ(ThePointers::TestCategoryNames, QStringList{" All"});
  EXPECT_FALSE(asia->Visible());
  Menu("PoliticalMapsAsia");
  // The closed window is not reused: a new one is built.
  EXPECT_NE(Current().get(), asia.get());
  EXPECT_TRUE(Current()->Visible());
}

// A missing map picture is an install fault: the map still comes up, with every key
// colour black, and a press on it finds no place.
TEST_F(MapTest, AMissingMapPictureLeavesTheKeyColoursBlackAndNothingEnds) {
  UseOwnResources();  // an empty folder: no picture, flag or sound at all
  ThePreferences::LikeFlags = true;
  auto flags = MakeFlagsWindow();
  Menu("PoliticalMapsEurope");
  auto europe = Current();
  ASSERT_TRUE(europe->Visible());
  // No control covers (600, 600), so the click lands on the map itself.
  ASSERT_TRUE(europe->ControlAt(600, 600).IsNil());
  for (int i = 0; i <= 44; ++i) EXPECT_EQ(TheColors::Country[size_t(i)], fw::kBlack) << i;
  Click(*europe, {600, 600});
  // With no place found, the flags window gets no backdrop.
  EXPECT_TRUE(flags->FlagCanvas()->Backdrop().IsNil());  // no place was found
  tom->IsTesting = true;
  tom->CountriesTestCurrent = true;
  Click(*europe, {600, 600});
  // During a test, the press is reported as NotClicked with NoArea.
  EXPECT_EQ(tom->notClicked, std::vector<int>{WallyTheWindow::NoArea});
}

}  // namespace
}  // namespace maptest
