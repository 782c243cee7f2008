// The ways into and out of each provincial map: the Window menu, the bold label of its
// country on the continent map, Back and the toolbar's Back to World, and the close box,
// after which the next use builds the window afresh from its design.

#include "framework/controls.h"
#include "map/the_pointers.h"
#include "map/the_values.h"
#include "provincial.h"

namespace provincial {
namespace {

// Each test runs once for every MapCase in kMaps. GetParam() supplies the map, its parent
// continent, its title, the index of its label on the continent, a class check and a factory.
class ProvincialOpening : public ProvincialTest, public ::testing::WithParamInterface<MapCase> {
 protected:
  void SetUp() override {
    ProvincialTest::SetUp();
    // Start runs after the base set-up, so each test begins with the application already started.
    Start();
  }
  // This is the map's own entry in the maps table. Tests compare the window flag, place count,
  // layout and picture against it.
  const MapInfo& info() const { return maps::Info(GetParam().map); }
};

TEST_P(ProvincialOpening, TheMenuItemBringsTheMapUpNamedAndPublished) {
  auto w = Open(GetParam().map);
  ASSERT_TRUE(w);
  // Exactly one flag is set, the map's own window name, so opening a map leaves no other map
  // flagged.
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{info().window});
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(w->Title(), GetParam().title);
  // CurrentNumber is the highest place index, not the number of places. A map with count 4 has
  // places 0 through 4.
  EXPECT_EQ(moris().CurrentNumber, *info().count);
  // Opening retargets the shared pointers in ThePointers to this window's controls, so code that
  // goes through them acts on the map now shown.
  EXPECT_EQ(ThePointers::CurrentWindow.get(), w.get());
  // The cast relies on Open returning a ProvincialWindow for every case in kMaps.
  auto& window = static_cast<ProvincialWindow&>(*w);
  EXPECT_EQ(ThePointers::TheAskingText.get(), window.AlexTheAsker().get());
  EXPECT_EQ(ThePointers::TheRoundRectangle.get(), window.RoundRectangle1().get());
  EXPECT_EQ(ThePointers::Watermark.get(), window.Watermark().get());
  // The bound is inclusive because count is the last index. Every label pair from 0 to count must
  // be retargeted.
  for (int i = 0; i <= *info().count; ++i) {
    EXPECT_EQ(ThePointers::CountryText[size_t(i)].get(), window.StaticText1(i).get()) << i;
    EXPECT_EQ(ThePointers::CityText[size_t(i)].get(), window.StaticText2(i).get()) << i;
  }
  // On failure the message names the picture that produced no backdrop.
  EXPECT_TRUE(w->Backdrop()) << info().picture;
}

TEST_P(ProvincialOpening, TheBoldLabelOnTheContinentOpensIt) {
  auto continent = Open(GetParam().parent);
  ASSERT_TRUE(continent);
  // The bold label is the continent's StaticText1 at index linkPlace. PointOn gives an empty
  // optional when no point of the label can be hit.
  auto label = continent->Find<fw::StaticText>("StaticText1", GetParam().linkPlace);
  ASSERT_TRUE(label);
  const auto p = PointOn(*continent, *label);
  ASSERT_TRUE(p);
  Click(*continent, *p);
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{info().window});
  auto w = maps::ExistingWindow(GetParam().map);
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->Visible());
  EXPECT_TRUE(GetParam().ofOwnClass(*w));
  // The continent is hidden rather than left behind the provincial map.
  EXPECT_FALSE(continent->Visible());
}

TEST_P(ProvincialOpening, BackLeadsToTheContinentAndKeepsTheWindowAsItWas) {
  auto w = Open(GetParam().map);
  ASSERT_TRUE(w);
  auto label = w->Find<fw::StaticText>("StaticText1", 0);
  // The colour (1, 2, 3) is set by nothing else. It survives only if the very same control is
  // shown again.
  label->SetTextColor(fw::Color(1, 2, 3));  // a mark that only this instance carries
  // The sound log is cleared so that the check below sees only what Back plays.
  fakes.audio->played.clear();
  application->MenuCommand("ViewBack");
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{maps::Info(GetParam().parent).window});
  EXPECT_FALSE(w->Visible());
  // Back only hides the window. The close test below shows that closing clears the flag and drops
  // the window.
  EXPECT_FALSE(w->IsClosed());
  EXPECT_TRUE(fakes.audio->played.empty()) << "Back switches without the sound";
  auto again = Open(GetParam().map);
  EXPECT_EQ(again, w) << "hidden, not closed: the same window comes back";
  // This would fail if the reopened window had been rebuilt from its design.
  EXPECT_EQ(label->TextColor(), fw::Color(1, 2, 3));
}

TEST_P(ProvincialOpening, TheToolbarPassesTheButtonsName) {
  auto w = Open(GetParam().map);
  ASSERT_TRUE(w);
  // The toolbar handler acts on the pressed button's caption. "Back to World" leaves World as the
  // only flag set.
  w->MainToolbar1()->Press("Back to World");
  EXPECT_EQ(FlagsSet(moris()), std::vector<std::string>{"World"});
  EXPECT_FALSE(w->Visible());
}

TEST_P(ProvincialOpening, TheCloseBoxClearsItsFlagAndTheNextUseBuildsItAnew) {
  auto w = Open(GetParam().map);
  ASSERT_TRUE(w);
  // The world map already exists while a provincial map is open, hidden behind it.
  auto world = maps::ExistingWindow(MapId::World);
  ASSERT_TRUE(world);
  w->Close();
  EXPECT_TRUE(w->IsClosed());
  EXPECT_TRUE(FlagsSet(moris()).empty());
  EXPECT_FALSE(world->IsClosed()) << "the hidden world map stays";
  // After the close box, no window is registered for the map, so Open must build one.
  EXPECT_FALSE(maps::ExistingWindow(GetParam().map));

  // Built again from its design: the design texts stand until the map is named.
  auto fresh = GetParam().instance();
  // The factory returns a new object, distinct from the closed window.
  ASSERT_NE(fresh, w);
  const fw::WindowLayout& design = *info().layout;
  for (const auto& record : design.controls) {
    // Only StaticText1 records are checked. Each record carries its own array index, read by
    // RecordIndex.
    if (fw::RecordName(record.record) != "StaticText1") continue;
    const int index = fw::RecordIndex(record.record);
    for (const auto& e : record.record)
      if (e.prop == fw::Prop::Text) {
        // The design stores text as UTF-8 bytes. Before the map is opened and named, each fresh
        // label still shows exactly that text.
        EXPECT_EQ(fresh->Find<fw::StaticText>("StaticText1", index)->Text(),
                  QString::fromUtf8(e.text.data(), qsizetype(e.text.size())))
            << index;
      }
  }
  Open(GetParam().map);
  // Open adopts the instance already built instead of making a second one, then sets its title.
  EXPECT_EQ(maps::ExistingWindow(GetParam().map), fresh);
  EXPECT_EQ(fresh->Title(), GetParam().title);
}

// The suite is instantiated once per entry of kMaps.
INSTANTIATE_TEST_SUITE_P(TwelveMaps, ProvincialOpening, ::testing::ValuesIn(kMaps));

}  // namespace
}  // namespace provincial
