#include "quiz/test_sheet.h"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <limits>

#include "app/app.h"
#include "app/menubar1.h"
#include "framework/carbon.h"
#include "framework/services.h"
#include "map/moris_the_map.h"
#include "map/the_pointers.h"
#include "map/wally_the_window.h"
#include "quiz/customise_test.h"
#include "quiz/layouts/layouts.h"
#include "quiz/quiz_windows.h"
#include "quiz/tom_the_test.h"

namespace {


}  // namespace

std::shared_ptr<Test> Test::Instance() {
  auto sheet = fw::SingleInstance<Test>();
  // Built before the event loop runs, a window designed visible waits to be shown; the
  // sheet's settings must be read from the engine all the same.
  if (!sheet->IsOpened()) sheet->Show();
  return sheet;
}

void Test::Layout() { ApplyWindowRecord(quiz_layouts::Test.window); }

void Test::CreateControls() { CreateControlsFrom(quiz_layouts::Test.controls); }

void Test::BindControl(fw::Control& control) {
  const QString name = control.Name();
  auto& h = control.handlers;
  if (name == "RadioButton1") h.action = [this](fw::Control&) { RadioButton1_Action(); };
  else if (name == "RadioButton2") h.action = [this](fw::Control&) { RadioButton2_Action(); };
  else if (name == "RadioButtonFlags") h.action = [this](fw::Control&) { RadioButtonFlags_Action(); };
  else if (name == "StaticText2")
    h.mouseDown = [this](fw::Control&, int x, int y) { return StaticText2_MouseDown(x, y); };
  else if (name == "DisclosureTriangle1")
    h.action = [this](fw::Control&) { DisclosureTriangle1_Action(); };
  else if (name == "PushButton1") h.action = [this](fw::Control&) { PushButton1_Action(); };
  else if (name == "UpDownArrows1")
    // The upper arrow counts up, the lower one down.
    h.mouseDown = [this](fw::Control& c, int, int y) {
      if (y < c.Height() / 2) UpDownArrows1_Up();
      else UpDownArrows1_Down();
      return false;
    };
}

// --- Opening and closing ---

void Test::Event_Open() {
  // Centred by its design size, before it collapses.
  SetLeft(fw::screen().CentredLeft(Width()));
  SetTop(fw::screen().CentredTop(Height()));
  SmallNumber = 182;
  BigNumber = 339;
  SetHeight(SmallNumber);
  auto& a = app();
  a.Moris->IsTestWindow = true;
  const auto& tom = *a.Tom;
  hardClickCount = tom.ChanceAmount < 1 ? 3 : tom.ChanceAmount;
  ShowClickCount();
  if (tom.HardMode) CheckBox2()->SetValue(true);
  if (tom.NotStickyOption) CheckBox3()->SetValue(true);
  if (tom.WorldTest) CheckBox4()->SetValue(true);
  if (tom.TestUntil100) CheckBox5()->SetValue(true);
}

void Test::Event_Close() { app().Moris->IsTestWindow = false; }

void Test::ShowClickCount() {
  ClickCountText()->SetText(QString::number(hardClickCount) +
                            (hardClickCount == 1 ? " incorrect click" : " incorrect clicks"));
}

// --- Room for the words ---

void Test::FitToWords() {
  if (design_.empty()) {
    designWidth_ = Width();
    for (const auto& c : Controls()) design_.push_back({c.get(), c->Left(), c->Width()});
  }
  for (const auto& p : design_) {
    p.control->SetLeft(p.left);
    p.control->SetWidth(p.width);
  }
  // The box or circle of a check box or radio button, and the gap before its caption.
  constexpr int kIndicator = 24;
  constexpr int kMargin = 8;
  auto textWidth = [](const fw::Control& c, const QString& text) {
    const QWidget* w = c.widget();
    return w ? QFontMetrics(w->font()).horizontalAdvance(text) : 0;
  };
  auto fit = [&](const fw::Ref<fw::CaptionedControl>& b) {
    b->SetWidth(std::max(b->Width(), textWidth(*b, b->Caption()) + kIndicator));
  };
  for (const auto& b : {RadioButton1(), RadioButton2(), RadioButtonFlags(), RadioButtonTerrain()})
    fit(b);
  for (const auto& b : {CheckBox2(), CheckBox3(), CheckBox4(), CheckBox5()}) fit(b);
  // The second column of kinds starts after the widest of the first.
  const int firstColumnEnd =
      std::max(RadioButton1()->Left() + RadioButton1()->Width(),
               RadioButton2()->Left() + RadioButton2()->Width());
  const int secondColumn = std::max(RadioButtonFlags()->Left(), firstColumnEnd + 4);
  RadioButtonFlags()->SetLeft(secondColumn);
  RadioButtonTerrain()->SetLeft(secondColumn);
  // "More Options..." keeps its triangle after its text.
  auto more = StaticText2();
  auto triangle = DisclosureTriangle1();
  const int moreText = QFontMetrics(more->Font()).horizontalAdvance(more->Text());
  more->SetWidth(std::max(more->Width(), moreText));
  triangle->SetLeft(std::max(triangle->Left(), more->Left() + moreText + 6));

  int right = designWidth_;
  for (const auto& c : Controls()) right = std::max(right, c->Left() + c->Width() + kMargin);
  const int shift = (right - designWidth_) / 2;
  for (const auto& c : {fw::Ref<fw::Control>(StaticText1()), fw::Ref<fw::Control>(PushButton1()),
                        fw::Ref<fw::Control>(more), fw::Ref<fw::Control>(triangle)})
    c->SetLeft(c->Left() + shift);
  Separator2()->SetWidth(Separator2()->Width() + 2 * shift);
  SetWidth(right);
}

// --- Kinds ---

void Test::RadioButton1_Action() {
  if (!RadioButton1()->Value()) return;
  RadioButton2()->SetValue(false);
  RadioButtonFlags()->SetValue(false);
}

void Test::RadioButton2_Action() {
  if (!RadioButton2()->Value()) return;
  RadioButton1()->SetValue(false);
  RadioButtonFlags()->SetValue(false);
}

void Test::RadioButtonFlags_Action() {
  if (!RadioButtonFlags()->Value()) return;
  RadioButton2()->SetValue(false);
  RadioButton1()->SetValue(false);
}

// --- More options ---

void Test::DisclosureTriangle1_Action() {
  // The height decides, not the triangle: only the two known heights resize.
  if (Height() == SmallNumber) SmoothResize(*this, Width(), BigNumber, 0);
  else if (Height() == BigNumber) SmoothResize(*this, Width(), SmallNumber, 0);
}

bool Test::StaticText2_MouseDown(int, int) {
  auto triangle = DisclosureTriangle1();
  // Setting the value raises the triangle's action, as a click does.
  triangle->SetValue(!triangle->Value());
  return false;
}

void Test::UpDownArrows1_Up() {
  // A count above 9 comes only from a preferences file this program did not write; at the
  // largest Integer it stays, rather than wrapping round to a negative count.
  if (hardClickCount == std::numeric_limits<int>::max()) return;
  ++hardClickCount;
  if (hardClickCount == 10) hardClickCount = 9;
  ShowClickCount();
}

void Test::UpDownArrows1_Down() {
  --hardClickCount;
  if (hardClickCount == 0) hardClickCount = 1;
  ShowClickCount();
}

// --- Keys ---

bool Test::Event_KeyDown(const QString&) {
  const auto& keys = fw::keyboard();
  auto down = [&keys](int main, int keypad) {
    return keys.IsKeyDown(main) || (keypad >= 0 && keys.IsKeyDown(keypad));
  };
  auto tick = [](const fw::Ref<fw::RadioButton>& b) {
    if (b->Enabled()) b->SetValue(true);
  };
  auto toggle = [](const fw::Ref<fw::CheckBox>& b) { b->SetValue(!b->Value()); };
  if (down(18, 83)) tick(RadioButton1());
  if (down(19, 84)) tick(RadioButton2());
  if (down(20, 85)) tick(RadioButtonFlags());
  if (down(21, 86)) tick(RadioButtonTerrain());
  if (down(23, 87)) toggle(CheckBox2());
  if (down(22, 88)) toggle(CheckBox3());
  // Main-row 8 and keypad 7 go together, as do main-row 7 and keypad 8.
  if (down(28, 89)) toggle(CheckBox4());
  if (down(26, 91)) toggle(CheckBox5());
  for (int arrow : {fw::keycode::Left, fw::keycode::Right, fw::keycode::Down, fw::keycode::Up})
    if (keys.IsKeyDown(arrow)) {
      auto triangle = DisclosureTriangle1();
      triangle->SetValue(!triangle->Value());
    }
  if (keys.IsKeyDown(fw::keycode::Escape)) Hide();
  return false;
}

// --- Go ---

void Test::PushButton1_Action() {
  auto& a = app();
  auto& tom = *a.Tom;
  auto& moris = *a.Moris;
  std::vector<int> areas;
  auto countries = RadioButton1();
  auto cities = RadioButton2();
  auto flags = RadioButtonFlags();
  auto terrain = RadioButtonTerrain();
  // Flags left ticked from another map, on a map that has no flag pictures (its button
  // greyed), would start a test of blank flags that no one can answer: the map's own
  // kind starts instead, as when nothing is ticked.
  if (flags->Value() && !flags->Enabled()) flags->SetValue(false);
  if (!countries->Value() && !cities->Value() && !flags->Value()) {
    if (!a.PhysicalView) countries->SetValue(true);
    else if (!terrain->Value()) terrain->SetValue(true);
  }
  tom.CountriesTestCurrent = countries->Value();
  tom.CitiesTestCurrent = !tom.CountriesTestCurrent && cities->Value();
  tom.FlagsTestCurrent = !tom.CountriesTestCurrent && !tom.CitiesTestCurrent && flags->Value();
  tom.TerrainTestCurrent =
      !tom.CountriesTestCurrent && !tom.CitiesTestCurrent && !tom.FlagsTestCurrent;
  tom.ChanceAmount = hardClickCount;
  if (CheckBox2()->Value()) {
    tom.HardMode = true;
    tom.SoftMode = false;
  } else {
    tom.SoftMode = true;
    tom.HardMode = false;
  }
  tom.NotStickyOption = CheckBox3()->Value();
  tom.WorldTest = CheckBox4()->Value();
  // A full world test starts: Skip Continent, greyed when the last one came to its end,
  // moves on from this first map too.
  if (tom.WorldTest) MenuItemNamed("FileSkipContinent").SetEnabled(true);
  tom.TestUntil100 = CheckBox5()->Value();
  // Put away before the next map comes up: still on screen, it would be carried over
  // that map and stand there, asking for the keyboard, until the map had it.
  Hide();
  // A test started on a world map starts on North America of the same side.
  if (moris.JustWorld) {
    moris.JustWorld = false;
    maps::Window(MapId::World)->Hide();
    moris.ISNorthAmerica = true;
    moris.GoInto(true);
  } else if (moris.IsPhysicalWorld) {
    moris.IsPhysicalWorld = false;
    maps::Window(MapId::WorldPhysical)->Hide();
    moris.IsGeoNorthAmerica = true;
    moris.GoInto(true);
  }
  if (a.customiseVisible) areas = CustomiseTest::Instance()->ValuesToTest();
  else areas.push_back(WholeMapArea);
  tom.OriginalRun(std::move(areas));
  // The test is answered on its map, which comes to the front with the keyboard (Space
  // skips and the arrows move from there), also when the sheet was shown from Custom
  // Test: that stays open behind it, clear of the question and the places asked.
  if (tom.IsTesting)
    if (auto map = ThePointers::CurrentWindow) map->Show();
}
