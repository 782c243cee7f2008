// The map-position capture window, driven directly as its developer drives it: nothing
// in the program opens it. Clicks on the Brazil map become the lines of each state in
// place order, Copy All and Reset All, the sea probe line, a list of names becomes a
// test category, and the timer mirrors the label guards.

#include <QClipboard>
#include <QGuiApplication>

#include "framework/controls.h"
#include "map/the_pointers.h"
#include "map/the_values.h"
#include "provincial.h"
#include "tools/mapper_man.h"

namespace provincial {
namespace {

// Each test starts the program with an empty clipboard and holds the tool's single instance, shown
// by hand because nothing in the program shows it.
class MapperManTest : public ProvincialTest {
 protected:
  void SetUp() override {
    ProvincialTest::SetUp();
    Start();
    // The Copy All tests compare the clipboard text exactly, so anything left there by an earlier
    // test would break them.
    QGuiApplication::clipboard()->clear();
    tool = MapperMan::Instance();
    tool->Show();  // as a running program shows a window designed visible
  }
  void TearDown() override {
    // Releases the fixture's hold on the window before the base fixture tears the program down.
    tool.reset();
    ProvincialTest::TearDown();
  }
  // Captures the next state with a click at (x, y).
  void Capture(int x = 0, int y = 0) { tool->NewEverything(x, y); }
  // The captured lines build up in EditField1, and every capture test reads them from there.
  QString Lines() const { return tool->EditField1()->Text(); }
  // The four kinds of line of the New Map page.
  std::vector<fw::Ref<fw::CheckBox>> NewMapBoxes() const {
    // CheckBox3 switches the Dots lines: the skip test ticks it alone and only a BrazilDots line
    // follows.
    return {tool->CheckBox1(), tool->CheckBox2(), tool->CheckBox3(), tool->CheckBox4()};
  }

  std::shared_ptr<MapperMan> tool;
};

// A CaptureCounter of -1 means nothing has been captured yet. Timer mode 0 and an empty fake clock
// mean the timer is not yet running.
TEST_F(MapperManTest, ANewWindowStartsAsDesigned) {
  EXPECT_EQ(tool->Title(), "MapperMan");
  EXPECT_EQ(tool->Frame(), fw::FrameKind::Floating);
  EXPECT_EQ(tool->Controls().size(), 27u);
  EXPECT_EQ(tool->TabPanel1()->Captions(),
            (QStringList{"Clicker", "New Map", "Littles", "Categories"}));
  EXPECT_EQ(tool->TabPanel1()->Value(), 3) << "it opens on the categories";
  EXPECT_EQ(tool->RGBLooking()->Text(), "123123123");
  EXPECT_EQ(tool->RGBClicked()->Text(), "123123123");
  for (const auto& box : NewMapBoxes()) EXPECT_TRUE(box->Value()) << box->Caption().toStdString();
  EXPECT_FALSE(tool->LittleBox()->Value());
  EXPECT_FALSE(tool->SuprLittleBox()->Value());
  EXPECT_TRUE(Lines().isEmpty());
  EXPECT_TRUE(tool->NextText()->Text().isEmpty());
  EXPECT_TRUE(tool->NextText()->Italic());
  EXPECT_EQ(tool->Timer1()->Mode(), 0);
  EXPECT_EQ(tool->Timer1()->Period(), 100);
  EXPECT_EQ(tool->CaptureCounter(), -1);
  EXPECT_EQ(MapperMan::Instance(), tool);
  EXPECT_EQ(fakes.clock->Pending(), 0u);
}

// A capture writes four blocks for the current place, each led by a newline. The pixel line
// carries the click's coordinates and ends with the place's name, and NextText then names the
// following place.
TEST_F(MapperManTest, TheFirstClickCapturesTheFirstState) {
  Capture(312, 88);
  EXPECT_EQ(Lines(),
            "\nBrazilCountries(0)=\"Roraima\""
            "\n\nBrazilCities(0)=\"Boa Vista\""
            "\n\nBrazilDots(0)=1"
            "\n\nCountry(0)=Map.graphics.pixel(312,88)//Roraima\n");
  EXPECT_EQ(tool->NextText()->Text(), "Next click Amazonas");
  Capture(250, 150);
  EXPECT_TRUE(Lines().contains("\nBrazilCities(1)=\"Manaus\""));
  EXPECT_TRUE(Lines().contains("\nBrazilDots(1)=2"));
  EXPECT_TRUE(Lines().endsWith("Country(1)=Map.graphics.pixel(250,150)//Amazonas\n"));
  EXPECT_EQ(tool->NextText()->Text(), "Next click Pará");
}

// The loop makes BrazilNumber+1 captures, which walks the counter from -1 to BrazilNumber. The two
// extra clicks still count, reaching BrazilNumber+2, but add no lines.
TEST_F(MapperManTest, TheLastStateCompletesAndLaterClicksChangeNothing) {
  for (int i = 0; i <= TheValues::BrazilNumber; ++i) Capture(i, i);
  EXPECT_EQ(tool->NextText()->Text(), "Completed!");
  EXPECT_TRUE(Lines().contains("BrazilCountries(25)="));
  const QString done = Lines();
  Capture(5, 5);
  Capture(6, 6);
  EXPECT_EQ(Lines(), done);
  EXPECT_EQ(tool->NextText()->Text(), "Completed!");
  EXPECT_EQ(tool->CaptureCounter(), TheValues::BrazilNumber + 2);
}

// With every kind off, the second click still moves on to Pará, place 2. So the dots line that
// follows is numbered 2, not 1.
TEST_F(MapperManTest, KindsSwitchedOffAreSkippedButTheClickStillCounts) {
  Capture();
  const QString first = Lines();
  for (const auto& box : NewMapBoxes()) box->SetValue(false);
  Capture();
  EXPECT_EQ(Lines(), first);
  EXPECT_EQ(tool->NextText()->Text(), "Next click Pará");
  tool->CheckBox3()->SetValue(true);
  Capture();
  EXPECT_TRUE(Lines().contains("\nBrazilDots(2)=1"));
  EXPECT_FALSE(Lines().contains("BrazilCountries(2)"));
}

// A capital's design text with its bullet, and the text expected once the bullet is removed.
struct DotCase {
  const char* capital;
  const char* withoutDot;
};

class RemoveDotCases : public ::testing::TestWithParam<DotCase> {};

TEST_P(RemoveDotCases, RemovesTheFirstDotOnly) {
  EXPECT_EQ(MapperMan::RemoveDot(QString::fromUtf8(GetParam().capital)),
            QString::fromUtf8(GetParam().withoutDot));
}

// The cases cover a leading bullet, a trailing one, both (only the first goes), and none
// (unchanged).
INSTANTIATE_TEST_SUITE_P(Capitals, RemoveDotCases,
                         ::testing::Values(DotCase{"•Boa Vista", "Boa Vista"},
                                           DotCase{"Manaus•", "Manaus"},
                                           DotCase{"•Châlons•", "Châlons•"},
                                           DotCase{"Brasília", "Brasília"}));

// Even with nothing captured, Copy All joins its parts into six bare newlines. It lays out each
// block with a trailing blank line, unlike EditField1. It also leaves out the sea probe line from
// WaterClick.
TEST_F(MapperManTest, CopyAllPutsTheCapturedLinesOnTheClipboard) {
  tool->PushButton1()->Push();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "\n\n\n\n\n\n");
  Capture(10, 20);
  tool->WaterClick(1, 2);
  tool->PushButton1()->Push();
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            "\nBrazilCountries(0)=\"Roraima\"\n\n"
            "\nBrazilCities(0)=\"Boa Vista\"\n\n"
            "\nBrazilDots(0)=1\n\n"
            "Country(0)=Map.graphics.pixel(10,20)//Roraima\n");
}

// Brazil is opened first because the sea line names the current map in its trailing comment.
TEST_F(MapperManTest, TheSeaLineStaysOnlyUntilTheNextCapture) {
  Open(MapId::BrazilWindow);
  Capture();
  tool->WaterClick(7, 9);
  EXPECT_TRUE(Lines().endsWith("WaterColor=Map.graphics.pixel(7,9) //Brazil\n"));
  Capture();
  EXPECT_FALSE(Lines().contains("WaterColor"));
}

// Reset clears the lines, the next-click text and the counter. The kind boxes and the category
// fields keep what the user set, and Copy All falls back to its empty form.
TEST_F(MapperManTest, ResetAllStartsOverAndLeavesTheRestAlone) {
  Capture();
  tool->CheckBox2()->SetValue(false);
  tool->EditField4()->SetText("Acre");
  tool->categoryNameField()->SetText("North");
  tool->PushButton2()->Push();
  EXPECT_TRUE(Lines().isEmpty());
  EXPECT_TRUE(tool->NextText()->Text().isEmpty());
  EXPECT_EQ(tool->CaptureCounter(), -1);
  EXPECT_FALSE(tool->CheckBox2()->Value());
  EXPECT_EQ(tool->EditField4()->Text(), "Acre");
  EXPECT_EQ(tool->categoryNameField()->Text(), "North");
  tool->PushButton1()->Push();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "\n\n\n\n\n\n");
  Capture();
  EXPECT_TRUE(Lines().contains("BrazilCountries(0)"));
}

// The colour looked for fills LookingField, RGBLooking and the looking canvas. The colour found
// fills RGBClicked and the clicked canvas, and the coordinates go to ClickingFiled.
TEST_F(MapperManTest, WriteShowsTheColourLookedForBesideTheColourFound) {
  tool->Write(40, 50, fw::Color(10, 20, 30), fw::Color(200, 100, 0));
  EXPECT_EQ(tool->LookingField()->Text(), "10,20,30");
  EXPECT_EQ(tool->ClickingFiled()->Text(), "40,50");
  EXPECT_EQ(tool->RGBLooking()->Text(), "10,20,30");
  EXPECT_EQ(tool->RGBClicked()->Text(), "200,100,0");
  EXPECT_EQ(tool->LookingCanvas()->Backdrop()->Pixel(48, 21), fw::Color(10, 20, 30));
  EXPECT_EQ(tool->ClickedCanvas()->Backdrop()->Pixel(0, 0), fw::Color(200, 100, 0));
}

// A list as typed, the category name, and the two lines EditField5 should then hold.
struct CategoryCase {
  const char* list;
  const char* name;
  const char* lines;
};

class Codify : public MapperManTest, public ::testing::WithParamInterface<CategoryCase> {};

// The names are matched against the open map's places. Unknown names such as Atlantis are dropped,
// blanks around a name are trimmed, and the category name gets a leading space.
TEST_P(Codify, TurnsNamesOfTheCurrentMapIntoACategory) {
  Open(MapId::BrazilWindow);
  tool->EditField4()->SetText(QString::fromUtf8(GetParam().list));
  tool->categoryNameField()->SetText(QString::fromUtf8(GetParam().name));
  tool->PushButton3()->Push();
  EXPECT_EQ(tool->EditField5()->Text(), QString::fromUtf8(GetParam().lines));
}

// In the first case Pará is place 2 and Acre place 4, so the list gives "2,4" even though Acre
// comes first.
INSTANTIATE_TEST_SUITE_P(
    Lists, Codify,
    ::testing::Values(
        // In ascending order, whatever the order of the list.
        CategoryCase{"Acre\nPará", "North", "categoryNames.Append \" North\"\n"
                                             "categoryNumbers.Append \"2,4\""},
        // Typed with carriage returns, and names with blanks inside them.
        CategoryCase{"Mato Grosso do Sul\r Mato Grosso \rAtlantis", "EU Members",
                     "categoryNames.Append \" EU Members\"\n"
                     "categoryNumbers.Append \"6,7\""},
        // A name on two lines counts twice.
        CategoryCase{"Acre\r\nAcre\n", "", "categoryNames.Append \" \"\n"
                                         "categoryNumbers.Append \"4,4\""},
        CategoryCase{"", "None", "categoryNames.Append \" None\"\n"
                                 "categoryNumbers.Append \"\""}));

// CategorySetup ends each name with a newline, so splitting 26 Switzerland names yields 27 parts,
// the last one empty. Codifying that list gives every place from 0 to 25.
TEST_F(MapperManTest, TheCategorySetUpListsTheCurrentMapsPlaces) {
  Open(MapId::SwitzerlandWindow);
  MapperMan::CategorySetup();
  const QStringList lines = tool->EditField4()->Text().split('\n');
  ASSERT_EQ(lines.size(), 27);  // 26 names, each ending its line
  EXPECT_EQ(lines[0], ThePointers::CountryText[0]->Text());
  EXPECT_EQ(lines[25], ThePointers::CountryText[25]->Text());
  tool->PushButton3()->Push();
  QStringList all;
  for (int i = 0; i <= 25; ++i) all << QString::number(i);
  EXPECT_TRUE(tool->EditField5()->Text().endsWith("\"" + all.join(',') + "\""));
}

// Once the bevel button starts the timer, each 100-unit tick copies application->Little into
// LittleBox and overwrites a hand-set SuprLittleBox. Closing the window stops the timer, and
// Instance afterwards builds a new window.
TEST_F(MapperManTest, TheTimerMirrorsTheLabelGuardsOnceStarted) {
  application->Little = true;
  fakes.clock->Advance(500);
  EXPECT_FALSE(tool->LittleBox()->Value()) << "the timer is off until the bevel button";
  tool->BevelButton1()->Push();
  fakes.clock->Advance(100);
  EXPECT_TRUE(tool->LittleBox()->Value());
  EXPECT_FALSE(tool->SuprLittleBox()->Value());
  tool->SuprLittleBox()->SetValue(true);  // ticked by hand
  application->Little = false;
  fakes.clock->Advance(100);
  EXPECT_FALSE(tool->SuprLittleBox()->Value());
  EXPECT_FALSE(tool->LittleBox()->Value());
  tool->Close();
  EXPECT_EQ(fakes.clock->Pending(), 0u) << "the timer stops with its window";
  auto fresh = MapperMan::Instance();
  EXPECT_NE(fresh, tool);
  EXPECT_EQ(fresh->Timer1()->Mode(), 0);
}

}  // namespace
}  // namespace provincial
