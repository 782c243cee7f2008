#pragma once
// The customise-test window: which places of the current map the next test asks, chosen
// one by one or by category.

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "framework/controls.h"
#include "framework/window.h"

class FSGradientListbox;
class RatingList;
class Splitview;

class CustomiseTest : public fw::Window {
 public:
  static QString StaticClassName() { return QStringLiteral("CustomiseTest"); }
  QString ClassName() const override { return StaticClassName(); }
  // The open window, or a new one, opened at once.
  static std::shared_ptr<CustomiseTest> Instance();

  // The place indices, as text, of the category the place list shows, by row; empty
  // while " All" is shown.
  QStringList selectedCategory;
  // The tick state of the last clicked tick box, spread to the other selected rows.
  bool CheckedBoolean = false;
  std::shared_ptr<fw::ToolItem> testButton;

  fw::Ref<Splitview> Splitview1() const;
  fw::Ref<FSGradientListbox> ListBoxCategories() const;
  fw::Ref<RatingList> ListBox1() const;
  fw::Ref<fw::CheckBox> CorrectTick() const { return Find<fw::CheckBox>("CorrectTick"); }
  fw::Ref<fw::StaticText> StaticText1() const { return Find<fw::StaticText>("StaticText1"); }
  fw::Ref<fw::StaticText> StaticText3() const { return Find<fw::StaticText>("StaticText3"); }
  fw::Ref<fw::SimpleControl> DisclosureTriangle1() const {
    return Find<fw::SimpleControl>("DisclosureTriangle1");
  }
  fw::Ref<fw::StaticText> StaticText2() const { return Find<fw::StaticText>("StaticText2"); }
  fw::Ref<fw::SimpleControl> Separator1() const { return Find<fw::SimpleControl>("Separator1"); }
  fw::Ref<fw::RadioButton> CountriesButton() const {
    return Find<fw::RadioButton>("CountriesButton");
  }
  fw::Ref<fw::RadioButton> CitiesButton() const { return Find<fw::RadioButton>("CitiesButton"); }
  fw::Ref<fw::Toolbar> CustomTestToolbar1() const { return Find<fw::Toolbar>("CustomTestToolbar1"); }
  fw::Ref<fw::Line> Line1() const { return Find<fw::Line>("Line1"); }

  // --- The split view of the two lists ---
  void Splitview1_Open();
  bool Splitview1_CanCollapseSubview(fw::Control& view);
  bool Splitview1_MinSizeOfSubview(fw::Control& view, int& size);

  // --- The category list ---
  void ListBoxCategories_Open();
  bool ListBoxCategories_CellClick(int row, int column, int x, int y);
  void ListBoxCategories_Change();
  bool ListBoxCategories_KeyDown(const QString& key);

  // --- The place list ---
  void ListBox1_CellAction(int row, int column);
  bool ListBox1_CellClick(int row, int column, int x, int y);
  void ListBox1_Open();
  void ListBox1_Change();
  bool ListBox1_KeyDown(const QString& key);
  // A contextual click offers the Countries and Cities operations.
  bool ListBox1_MouseDown(int x, int y);
  void CorrectTick_Action();
  bool StaticText3_MouseDown(int x, int y);
  void DisclosureTriangle1_Action() {}
  void CountriesButton_Action();
  void CitiesButton_Action();

  // --- The window's own toolbar: Start Test, or End Test while a test runs ---
  void CustomTestToolbar1_Open(fw::Toolbar& toolbar);
  void CustomTestToolbar1_Action(fw::Toolbar& toolbar, fw::ToolItem& item);

  bool Event_KeyDown(const QString& key) override;
  void Event_Close() override;
  void Event_Open() override;
  bool ViewBack_Action();

  // Both lists for the current map: every place ticked, " All" selected.
  void UpdateArray();
  // Untick the row of a place (after a right answer).
  void TickArrayBox(int place);
  // The area list of the ticked places; WholeMapArea alone when none is ticked.
  std::vector<int> ValuesToTest();

 protected:
  void Layout() override;
  void CreateControls() override;
  void AddMenuHandlers() override;
  std::shared_ptr<fw::Control> MakeControl(const fw::ControlRecord& record, const QString& name,
                                           int32_t index) override;
  void BindControl(fw::Control& control) override;
  // The place list narrowed to one category (its numbers string); " All" for none.
  void RefreshWithCategory(const QString& numbers);

 private:
  QString CountryName(int place) const;
  QString CityName(int place) const;
  void AddPlaceRow(int row, const QString& name);
  // Widens the category list to its longest name.
  void FitCategories();
  // The line under the lists takes as many lines as its text wraps to at the window's
  // width, growing upward from the window's bottom edge; the lists give up the room.
  void FitFooter();
  // The Countries and Cities operations of the buttons and the contextual menu.
  void ShowCountries();
  void ShowCities();
  // UpdateArray's selection of " All" comes back through Change; it must not refill.
  bool refreshing_ = false;
  // The design's gaps below the line under the lists and above it, and its height.
  int footerBelow_ = 0, footerAbove_ = 0, footerHeight_ = 0;
};
