/*
 * The window in which the user picks the places of a custom test: a category list beside a place
 * list with tick boxes in a split view, a footer line under them, and a toolbar with the test
 * button. Controls are built from the layout records; MakeControl gives the program's own classes
 * and BindControl joins their events to the methods below. Choosing a category refills the place
 * list, and selectedCategory keeps that category's pieces, so row i stands for piece i; with no
 * category, row i stands for place i. ValuesToTest and TickArrayBox read and change the ticks in
 * those same terms.
 */
#include "quiz/customise_test.h"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <functional>

#include "app/app.h"
#include "app/splitview.h"
#include "framework/carbon.h"
#include "framework/services.h"
#include "language/the_constants.h"
#include "map/moris_the_map.h"
#include "map/the_pointers.h"
#include "map/wally_the_window.h"
#include "quiz/fs_gradient_listbox.h"
#include "quiz/layouts/layouts.h"
#include "quiz/test_procedures.h"
#include "quiz/tom_the_test.h"
#include "scores/rating_list.h"

namespace {

// The place list's check boxes stand in its second column.
constexpr int kTickColumn = 1;

// A toolbar icon: the icon file drawn into a new picture, limited by its mask file.
fw::Ref<fw::Picture> ToolIcon(const char* iconFile, const char* maskFile) {
  // Without the icon file the item gets no icon at all.
  auto icon = fw::Picture::Named(iconFile);
  if (!icon) return nullptr;
  auto picture = std::make_shared<fw::Picture>(icon->Width(), icon->Height());
  picture->DrawPicture(*icon, 0, 0);
  // A missing mask file leaves the picture unmasked.
  if (auto mask = fw::Picture::Named(maskFile)) picture->Mask().DrawPicture(*mask, 0, 0);
  return fw::Ref<fw::Picture>(picture);
}

// Changes the caption only when there is a current map window and it has a test button; otherwise
// it does nothing.
void SetMapTestButton(const QString& caption) {
  if (auto w = ThePointers::CurrentWindow)
    if (w->testButton) w->testButton->SetCaption(caption);
}

// The line under the lists, which asks its window for room when its text or the
// window's size changes.
class FooterText : public fw::StaticText {
 public:
  std::function<void()> onLayout;
  // The base class moves or sizes the text first, so the refit sees the window's new height.
  void FollowWindowResize(int dw, int dh) override {
    fw::StaticText::FollowWindowResize(dw, dh);
    if (onLayout) onLayout();
  }

 protected:
  // A longer text may need more lines, so every change of text asks for room again.
  void TextChanged() override {
    if (onLayout) onLayout();
  }
};

// A place index written in a category's numbers; blanks before it do not count.
int PlaceOf(const QString& piece) { return piece.trimmed().toInt(); }

}  // namespace

std::shared_ptr<CustomiseTest> CustomiseTest::Instance() {
  // When the window is already open, a second call returns it without showing it again.
  auto w = fw::SingleInstance<CustomiseTest>();
  // Visible by its design, the window opens as soon as it is built.
  if (!w->IsOpened()) w->Show();
  return w;
}

fw::Ref<Splitview> CustomiseTest::Splitview1() const { return Find<Splitview>("Splitview1"); }

fw::Ref<FSGradientListbox> CustomiseTest::ListBoxCategories() const {
  return Find<FSGradientListbox>("ListBoxCategories");
}

fw::Ref<RatingList> CustomiseTest::ListBox1() const { return Find<RatingList>("ListBox1"); }

// --- Construction ---

void CustomiseTest::Layout() { ApplyWindowRecord(quiz_layouts::CustomiseTest.window); }

void CustomiseTest::CreateControls() { CreateControlsFrom(quiz_layouts::CustomiseTest.controls); }

void CustomiseTest::AddMenuHandlers() {
  BindMenu("ViewBack", [this] { return ViewBack_Action(); });
}

// StaticText2 is chosen by its name, not its class, so that it reports its changes of text and
// size; every other control is left to fw::Window.
std::shared_ptr<fw::Control> CustomiseTest::MakeControl(const fw::ControlRecord& record,
                                                        const QString& name, int32_t index) {
  const std::string_view cls = record.className;
  if (cls == "Splitview") return std::make_shared<Splitview>();
  if (cls == "FSGradientListbox") return std::make_shared<FSGradientListbox>();
  if (cls == "RatingList") return std::make_shared<RatingList>();
  if (name == "StaticText2") return std::make_shared<FooterText>();
  return fw::Window::MakeControl(record, name, index);
}

// Each cast relies on the control of that name having been made of that class. A control whose
// name is not listed here gets no handlers.
void CustomiseTest::BindControl(fw::Control& control) {
  const QString name = control.Name();
  auto& h = control.handlers;
  if (name == "Splitview1") {
    auto& split = static_cast<Splitview&>(control);
    split.Open = [this](Splitview&) { Splitview1_Open(); };
    split.CanCollapseSubview = [this](Splitview&, fw::Control& view) {
      return Splitview1_CanCollapseSubview(view);
    };
    split.MinSizeOfSubview = [this](Splitview&, fw::Control& view, int& size) {
      return Splitview1_MinSizeOfSubview(view, size);
    };
  } else if (name == "ListBoxCategories") {
    auto& list = static_cast<fw::ListBox&>(control);
    h.open = [this](fw::Control&) { ListBoxCategories_Open(); };
    list.onCellClick = [this](fw::ListBox&, int row, int column, int x, int y) {
      return ListBoxCategories_CellClick(row, column, x, y);
    };
    list.onChange = [this](fw::ListBox&) { ListBoxCategories_Change(); };
    list.onKeyDown = [this](fw::ListBox&, const QString& key) { return ListBoxCategories_KeyDown(key); };
  } else if (name == "ListBox1") {
    auto& list = static_cast<RatingList&>(control);
    h.open = [this](fw::Control&) { ListBox1_Open(); };
    list.CellClick = [this](RatingList&, int row, int column, int x, int y) {
      return ListBox1_CellClick(row, column, x, y);
    };
    list.onCellAction = [this](fw::ListBox&, int row, int column) {
      ListBox1_CellAction(row, column);
    };
    list.onChange = [this](fw::ListBox&) { ListBox1_Change(); };
    list.onKeyDown = [this](fw::ListBox&, const QString& key) { return ListBox1_KeyDown(key); };
    list.onMouseDown = [this](fw::ListBox&, int x, int y) { return ListBox1_MouseDown(x, y); };
  } else if (name == "StaticText2") {
    static_cast<FooterText&>(control).onLayout = [this] { FitFooter(); };
  } else if (name == "CorrectTick") {
    h.action = [this](fw::Control&) { CorrectTick_Action(); };
  } else if (name == "StaticText3") {
    h.mouseDown = [this](fw::Control&, int x, int y) { return StaticText3_MouseDown(x, y); };
  } else if (name == "DisclosureTriangle1") {
    h.action = [this](fw::Control&) { DisclosureTriangle1_Action(); };
  } else if (name == "CountriesButton") {
    h.action = [this](fw::Control&) { CountriesButton_Action(); };
  } else if (name == "CitiesButton") {
    h.action = [this](fw::Control&) { CitiesButton_Action(); };
  } else if (name == "CustomTestToolbar1") {
    auto& toolbar = static_cast<fw::Toolbar&>(control);
    h.open = [this](fw::Control& c) { CustomTestToolbar1_Open(static_cast<fw::Toolbar&>(c)); };
    toolbar.onItemAction = [this](fw::Toolbar& t, fw::ToolItem& item) {
      CustomTestToolbar1_Action(t, item);
    };
  }
}

// --- Opening and closing ---

void CustomiseTest::Event_Open() {
  app().customiseVisible = true;
  SetLeft(fw::screen().CentredLeft(Width()));
  SetTop(fw::screen().CentredTop(Height()));
  // The lists are filled before FitCategories measures the category names, which it could not do
  // on an empty list.
  UpdateArray();
  FitCategories();
  auto footer = StaticText2();
  auto split = Splitview1();
  // The footer's gaps are taken from the design's positions, before anything moves. Example: a
  // window 400 high with the footer at 360, 20 high, gives 20 below; a split view at 50, 300 high,
  // gives 10 above. FitFooter does nothing until footerHeight_ is set here.
  footerBelow_ = Height() - (footer->Top() + footer->Height());
  footerAbove_ = footer->Top() - (split->Top() + split->Height());
  footerHeight_ = footer->Height();
  FitFooter();
  SetMapTestButton(QStringLiteral("Start Custom Test"));
}

void CustomiseTest::FitCategories() {
  // The design's width fits the category names in its own font; a wider screen font
  // would cut the longest ones short, so the list takes what they need, up to half the
  // split view, and the place list the rest.
  constexpr int kCellMargins = 16;
  auto categories = ListBoxCategories();
  const QWidget* list = categories->widget();
  if (!list) return;
  const QFontMetrics metrics(list->font());
  int widest = 0;
  for (int row = 0; row < categories->ListCount(); ++row)
    widest = std::max(widest, metrics.horizontalAdvance(categories->Cell(row, 0)));
  // Example: the widest name measures 150, plus 16 is 166, but a split view 300 wide caps it at
  // 150. The list only ever widens here, never narrows.
  const int wanted = std::min(widest + kCellMargins, Splitview1()->Width() / 2);
  if (wanted <= categories->Width()) return;
  categories->SetWidth(wanted);
  // The place list takes whatever width the category list leaves.
  Splitview1()->AdjustSubviews();
}

void CustomiseTest::FitFooter() {
  // Nothing to fit before the window has opened and taken the design's gaps.
  if (footerHeight_ == 0) return;
  auto footer = StaticText2();
  auto split = Splitview1();
  // The footer never gets smaller than its design height. Example: a design height of 20, text 34
  // high, window 400, gap below 20: the footer goes to 346; with the split view at 50 and a gap
  // above of 10, the split view becomes 286 high.
  const int height = std::max(footerHeight_, footer->TextBounds().height());
  footer->SetHeight(height);
  footer->SetTop(Height() - footerBelow_ - height);
  // The clamp keeps a very tall footer from giving the split view a negative height.
  split->SetHeight(std::max(0, footer->Top() - footerAbove_ - split->Top()));
  split->AdjustSubviews();
}

void CustomiseTest::Event_Close() {
  app().customiseVisible = false;
  SetMapTestButton(TheConstants::constants[10]);
}

bool CustomiseTest::ViewBack_Action() {
  Close();
  return false;
}

bool CustomiseTest::Event_KeyDown(const QString& key) {
  // Command-A selects every place; the ticks stay as they are.
  if (fw::keyboard().CommandDown() && key.compare("a", Qt::CaseInsensitive) == 0) {
    auto places = ListBox1();
    for (int row = 0; row < places->ListCount(); ++row) places->SetSelected(row, true);
  }
  return false;
}

// --- Split view ---

// The two lists side by side, the categories first.
void CustomiseTest::Splitview1_Open() { Splitview1()->SetVertical(true); }

// Only the lists may collapse.
bool CustomiseTest::Splitview1_CanCollapseSubview(fw::Control& view) {
  return dynamic_cast<fw::ListBox*>(&view) != nullptr;
}

// Every subview gets the same minimum of 120.
bool CustomiseTest::Splitview1_MinSizeOfSubview(fw::Control&, int& size) {
  size = 120;
  return true;
}

// --- Category list ---

void CustomiseTest::ListBoxCategories_Open() {
  // Single selection by the window's design as well.
}

bool CustomiseTest::ListBoxCategories_CellClick(int row, int, int, int) {
  RefreshWithCategory(ThePointers::TestCategoryNumbers.value(row));
  return false;
}

void CustomiseTest::ListBoxCategories_Change() {
  // UpdateArray raises refreshing_ while it selects the first row itself. Without this guard that
  // selection would call RefreshWithCategory, which with empty numbers calls UpdateArray again.
  if (refreshing_) return;
  const int row = ListBoxCategories()->ListIndex();
  if (row >= 0) RefreshWithCategory(ThePointers::TestCategoryNumbers.value(row));
}

bool CustomiseTest::ListBoxCategories_KeyDown(const QString&) {
  // The Right arrow moves the focus to the place list; ListBox1_KeyDown does the reverse with
  // Left.
  if (fw::keyboard().IsKeyDown(fw::keycode::Right))
    if (auto* w = ListBox1()->widget()) w->setFocus();
  return false;
}

// --- Place list ---

void CustomiseTest::ListBox1_Open() {
  ListBox1()->SetColumnAlignment(kTickColumn, fw::TextAlign::Center);
}

bool CustomiseTest::ListBox1_CellClick(int row, int column, int, int) {
  auto places = ListBox1();
  // With nothing selected, the clicked row is selected first, so that ListBox1_CellAction counts
  // it.
  if (places->ListIndex() < 0) places->SetSelected(row, true);
  // The state the clicked box will have once the click has toggled it.
  CheckedBoolean = !places->CellCheck(row, column);
  return false;
}

void CustomiseTest::ListBox1_CellAction(int row, int) {
  auto places = ListBox1();
  int selected = 0;
  for (int i = 0; i < places->ListCount(); ++i)
    if (places->Selected(i)) ++selected;
  // With one row or none selected, only the clicked box changes.
  if (selected <= 1) return;
  // Ticking or unticking one of several selected rows does the same to all of them.
  for (int i = 0; i < places->ListCount(); ++i)
    if (i != row && places->Selected(i)) places->SetCellCheck(i, kTickColumn, CheckedBoolean);
}

void CustomiseTest::ListBox1_Change() { Refresh(); }

bool CustomiseTest::ListBox1_KeyDown(const QString&) {
  if (fw::keyboard().IsKeyDown(fw::keycode::Left))
    if (auto* w = ListBoxCategories()->widget()) w->setFocus();
  return false;
}

bool CustomiseTest::ListBox1_MouseDown(int, int) {
  // Only a contextual click opens the menu.
  if (!fw::IsContextualClick()) return false;
  // The same English words in every language.
  const auto chosen = fw::dialogs().PopupMenu({QStringLiteral("Countries"), QStringLiteral("Cities")},
                                              fw::pointer().ScreenPosition());
  // Any index other than 0 or 1 does nothing.
  if (chosen == 0) ShowCountries();
  else if (chosen == 1) ShowCities();
  return false;
}

// The tick box's value is copied to the test each time the box changes.
void CustomiseTest::CorrectTick_Action() { app().Tom->TickAfterClick = CorrectTick()->Value(); }

bool CustomiseTest::StaticText3_MouseDown(int, int) {
  auto triangle = DisclosureTriangle1();
  // A click on the label toggles the triangle, just as a click on the triangle does.
  triangle->SetValue(!triangle->Value());
  return false;
}

void CustomiseTest::CountriesButton_Action() { ShowCountries(); }

void CustomiseTest::CitiesButton_Action() { ShowCities(); }

// --- Toolbar ---

void CustomiseTest::CustomTestToolbar1_Open(fw::Toolbar& toolbar) {
  // CustomTestToolbar1_Action matches the item by its name, not by its caption.
  testButton = std::make_shared<fw::ToolItem>(fw::ToolItem::Style::PushButton);
  testButton->SetCaption(QStringLiteral("Start Custom Test"));
  testButton->SetName(QStringLiteral("Start Test"));
  testButton->SetIcon(ToolIcon("test.png", "TestMask.png"));
  toolbar.Append(testButton);
  // Shown whatever the user's toolbar preference.
  toolbar.SetVisible(true);
}

void CustomiseTest::CustomTestToolbar1_Action(fw::Toolbar&, fw::ToolItem& item) {
  // Every other toolbar item is ignored.
  if (item.Name() != "Start Test") return;
  // The window stays open either way.
  if (app().Tom->IsTesting) TestProcedures::EndTestOnRequest();
  else TestProcedures::ShowTestSheet();
}

// --- The lists ---

QString CustomiseTest::CountryName(int place) const {
  // A place out of range, or an empty slot, gives an empty name, so the row still stands for that
  // place.
  if (place < 0 || place >= ThePointers::kSlots) return {};
  const auto& label = ThePointers::CountryText[size_t(place)];
  return label ? label->Text() : QString();
}

QString CustomiseTest::CityName(int place) const {
  if (place < 0 || place >= ThePointers::kSlots) return {};
  const auto& label = ThePointers::CityText[size_t(place)];
  // A city's name goes through the test's WithoutDot before it is shown.
  return label ? app().Tom->WithoutDot(label->Text()) : QString();
}

// Every new row starts ticked, so a freshly filled list tests all of its places.
void CustomiseTest::AddPlaceRow(int row, const QString& name) {
  auto places = ListBox1();
  places->InsertRow(row, {name});
  places->SetCellCheckable(row, kTickColumn, true);
  places->SetCellCheck(row, kTickColumn, true);
}

// Both lists are emptied. On the world map or a physical world they stay empty. Otherwise the
// place list gets CurrentNumber + 1 rows, places 0 to CurrentNumber inclusive, and stays empty
// when neither button is on.
void CustomiseTest::UpdateArray() {
  auto categories = ListBoxCategories();
  auto places = ListBox1();
  categories->DeleteAllRows();
  places->DeleteAllRows();
  const auto& moris = *app().Moris;
  if (!moris.JustWorld && !moris.IsPhysicalWorld) {
    // Cities are listed only when Cities is on and Countries is off; with both on, countries win.
    const bool cities = !CountriesButton()->Value() && CitiesButton()->Value();
    if (CountriesButton()->Value() || cities)
      for (int i = 0; i <= moris.CurrentNumber; ++i)
        AddPlaceRow(i, cities ? CityName(i) : CountryName(i));
    for (const QString& category : ThePointers::TestCategoryNames) categories->AddRow({category});
  }
  // " All" is what the lists now show: its selection asks for nothing more.
  refreshing_ = true;
  categories->SetListIndex(0);
  refreshing_ = false;
}

// Example: the numbers "3, 7,12" give the pieces "3", " 7" and "12", and rows 0 to 2 are named for
// places 3, 7 and 12, always by their country names. Empty numbers rebuild the whole list through
// UpdateArray and empty selectedCategory.
void CustomiseTest::RefreshWithCategory(const QString& numbers) {
  QStringList pieces;
  auto places = ListBox1();
  if (!numbers.isEmpty()) {
    places->DeleteAllRows();
    pieces = numbers.split(',');
    for (int i = 0; i < pieces.size(); ++i) AddPlaceRow(i, CountryName(PlaceOf(pieces[i])));
  } else {
    UpdateArray();
  }
  places->SetListIndex(0);
  selectedCategory = pieces;
}

// Example: the category {"3","7","12"} with row 1 unticked gives {3, 12}. When nothing is ticked,
// the test gets WholeMapArea alone.
std::vector<int> CustomiseTest::ValuesToTest() {
  std::vector<int> areas;
  auto places = ListBox1();
  if (!selectedCategory.isEmpty()) {
    for (int i = 0; i < selectedCategory.size(); ++i)
      if (places->CellCheck(i, kTickColumn)) areas.push_back(PlaceOf(selectedCategory[i]));
  } else {
    // Without a category, row i is place i.
    for (int i = 0; i <= app().Moris->CurrentNumber; ++i)
      if (places->CellCheck(i, kTickColumn)) areas.push_back(i);
  }
  if (areas.empty()) areas.push_back(WholeMapArea);
  return areas;
}

// Unticks the row of one place. Without a category that row is the place's own index; with one,
// the row is found by its number, and a place that is not in the category leaves every tick as it
// is.
void CustomiseTest::TickArrayBox(int place) {
  auto places = ListBox1();
  if (selectedCategory.isEmpty()) {
    places->SetCellCheck(place, kTickColumn, false);
    return;
  }
  for (int i = 0; i < selectedCategory.size(); ++i)
    if (PlaceOf(selectedCategory[i]) == place) {
      places->SetCellCheck(i, kTickColumn, false);
      return;
    }
}

void CustomiseTest::ShowCountries() {
  const auto& moris = *app().Moris;
  if (moris.JustWorld || moris.IsPhysicalWorld) return;
  auto places = ListBox1();
  for (int i = 0; i <= moris.CurrentNumber; ++i) {
    // Blank rows are added, ticked, while the list is shorter than CurrentNumber + 1; then row i
    // is named for place i.
    if (places->ListCount() < moris.CurrentNumber + 1) AddPlaceRow(i, QString());
    places->SetCell(i, 0, CountryName(i));
  }
}

void CustomiseTest::ShowCities() {
  const auto& a = app();
  auto places = ListBox1();
  // Physical maps have no capitals.
  if (a.PhysicalView) {
    places->DeleteAllRows();
    return;
  }
  for (int i = 0; i <= a.Moris->CurrentNumber; ++i) places->SetCell(i, 0, CityName(i));
}
