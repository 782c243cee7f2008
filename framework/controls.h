#pragma once
// Controls that are real Qt widgets (buttons, fields, lists, tab panels), the window
// toolbar and the timer.

#include <QAction>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

#include "framework/control.h"

class QToolBar;

namespace fw {

// --- Window toolbar ---

class ToolItem {
 public:
  enum class Style { PushButton, Separator };
  explicit ToolItem(Style style = Style::PushButton) : style_(style) {}

  const QString& Name() const { return name_; }
  void SetName(const QString& n) { name_ = n; }
  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& c);
  Ref<Picture> Icon() const { return icon_; }
  void SetIcon(Ref<Picture> icon);
  Style style() const { return style_; }
  void SetStyle(Style s) { style_ = s; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);
  QAction* action() const { return action_; }

 private:
  friend class Toolbar;
  void Sync();
  QString name_;
  QString caption_;
  Ref<Picture> icon_;
  Style style_;
  bool enabled_ = true;
  // Qt's action lives with the toolbar widget of a window on screen; once the window is
  // closed the item is still there to act on and shows nothing.
  QPointer<QAction> action_;
};

class Toolbar : public Control {
 public:
  Toolbar() : Control(ControlKind::Toolbar) {}
  void Append(std::shared_ptr<ToolItem> item);
  const std::vector<std::shared_ptr<ToolItem>>& Items() const { return items_; }
  // Pressing an item (a click, or a test's simulated press).
  void Press(const QString& itemName);
  virtual void Event_ItemAction(ToolItem& item);
  std::function<void(Toolbar&, ToolItem&)> onItemAction;

  void SetProperty(const LayoutEntry& e) override;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;
  void SyncWidget() override;

 private:
  void AddToWidget(ToolItem& item);
  std::vector<std::shared_ptr<ToolItem>> items_;
};

// --- Buttons ---

// Common to controls with a caption and a font.
class CaptionedControl : public Control {
 public:
  using Control::Control;
  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& c);
  // Pixel size of the caption's text; 0 keeps the default size.
  void SetTextSize(double size);
  void SetProperty(const LayoutEntry& e) override;

 protected:
  void SyncWidget() override;
  QString caption_;
  QString textFont_ = "System";
  double textSize_ = 0;
  bool bold_ = false, italic_ = false, underline_ = false;
};

class PushButton : public CaptionedControl {
 public:
  PushButton() : CaptionedControl(ControlKind::PushButton) {}
  // Pushes the button from code: its action runs as a click's would.
  void Push();
  bool IsDefault() const { return default_; }
  // The default button answers Return.
  void SetDefault(bool v);
  bool IsCancel() const { return cancel_; }
  void SetProperty(const LayoutEntry& e) override;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;
  void SyncWidget() override;

 private:
  bool default_ = false, cancel_ = false;
};

class CheckBox : public CaptionedControl {
 public:
  CheckBox() : CaptionedControl(ControlKind::CheckBox) {}
  bool Value() const { return value_; }
  // Setting the value raises Action when it changes, as a click does.
  void SetValue(bool v);
  void Click() { SetValue(!value_); }
  void SetProperty(const LayoutEntry& e) override;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;
  void SyncWidget() override;

 private:
  bool value_ = false;
};

class RadioButton : public CaptionedControl {
 public:
  RadioButton() : CaptionedControl(ControlKind::RadioButton) {}
  bool Value() const { return value_; }
  // Selecting a radio button clears the others of its window that share its parent.
  void SetValue(bool v);
  void Click() { SetValue(true); }
  void SetProperty(const LayoutEntry& e) override;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;
  void SyncWidget() override;

 private:
  bool value_ = false;
};

class BevelButton : public CaptionedControl {
 public:
  BevelButton() : CaptionedControl(ControlKind::BevelButton) {}
  Ref<Picture> Icon() const { return icon_; }
  void SetIcon(Ref<Picture> p);
  bool Value() const { return value_; }
  void SetValue(bool v);
  void Push();
  void SetProperty(const LayoutEntry& e) override;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;
  void SyncWidget() override;

 private:
  Ref<Picture> icon_;
  bool value_ = false;
  int buttonType_ = 0;  // 0 button, 1 toggles, 2 sticky
};

class GroupBox : public CaptionedControl {
 public:
  GroupBox() : CaptionedControl(ControlKind::GroupBox) {}

 protected:
  QWidget* CreateWidget(QWidget* parent) override;
};

class EditField : public Control {
 public:
  EditField() : Control(ControlKind::EditField) {}
  const QString& Text() const { return text_; }
  void SetText(const QString& t);
  std::function<void(EditField&)> onTextChange;
  void SetProperty(const LayoutEntry& e) override;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;
  void SyncWidget() override;

 private:
  QString text_;
  bool multiline_ = false;
  bool readOnly_ = false;
};

// A tab panel: its pages' captions and the selected page (0-based). Controls whose
// InitialParent names the panel show only on their page (TabPanelIndex, 1-based). The
// tabs are a bar across the panel's top; the page below is framed and drawn with the
// window's content, so the labels on it show.
class TabPanel : public Control {
 public:
  TabPanel() : Control(ControlKind::TabPanel) {}
  bool IsDrawn() const override { return true; }
  void Paint(QPainter& painter) override;
  int Value() const { return value_; }
  void SetValue(int page);
  const QStringList& Captions() const { return captions_; }
  void SetCaption(int page, const QString& caption);
  std::function<void(TabPanel&)> onChange;
  void SetProperty(const LayoutEntry& e) override;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;
  void SyncWidget() override;

 private:
  QRect WidgetGeometry() const override;
  QStringList captions_;
  int value_ = 0;
};

// A list of rows of text cells, with optional heading and checkable cells.
class ListBox : public Control {
 public:
  ListBox() : Control(ControlKind::ListBox) {}

  int ColumnCount() const { return columnCount_; }
  void SetColumnCount(int n);
  // Widths in pixels, or in percent of the list's width ("90%,10%"), which follow the
  // list when it is resized.
  void SetColumnWidths(const QString& widths);
  QList<int> ColumnWidths() const { return columnWidths_; }
  void SetHeading(int column, const QString& text);
  QString Heading(int column) const;
  bool HasHeading() const { return hasHeading_; }
  // The width a column needs to show its heading and every cell whole; 0 before the list
  // is on screen.
  int ColumnWidthToShowWhole(int column) const;
  // What of the list's width its columns cannot use: its frame and its vertical scroll bar.
  int WidthBesideColumns() const;

  int ListCount() const { return int(rows_.size()); }
  void AddRow(const QStringList& cells);
  void InsertRow(int row, const QStringList& cells);
  void RemoveRow(int row);
  void DeleteAllRows();
  QString Cell(int row, int column) const;
  void SetCell(int row, int column, const QString& text);
  bool CellCheck(int row, int column) const;
  void SetCellCheck(int row, int column, bool checked);
  // A cell drawn with a check box.
  void SetCellCheckable(int row, int column, bool checkable);
  QVariant RowTag(int row) const;
  void SetRowTag(int row, const QVariant& tag);

  // Alignment of a column's cells.
  void SetColumnAlignment(int column, TextAlign align);
  TextAlign ColumnAlignment(int column) const;

  int ListIndex() const { return selected_; }
  void SetListIndex(int row);
  bool Selected(int row) const;
  void SetSelected(int row, bool selected);
  int DefaultRowHeight() const { return rowHeight_; }
  // Rows of that many pixels; 0 or less: the height the text needs.
  void SetDefaultRowHeight(int pixels);

  // Custom drawing of a cell's background and its text. A background handler that
  // answers true has drawn the background, selection included, and the pen it leaves
  // is the colour of the cell's text.
  std::function<bool(ListBox&, QPainter&, int row, int column, QRect cell)> onCellBackgroundPaint;
  std::function<bool(ListBox&, QPainter&, int row, int column, QRect cell)> onCellTextPaint;
  std::function<void(ListBox&)> onChange;
  std::function<void(ListBox&, int row, int column)> onCellAction;
  std::function<void(ListBox&)> onDoubleClick;
  // A key typed in the list (its text, as windows read keys) and a press on it (list
  // coordinates; IsContextualClick() tells a right click); true keeps it from the list.
  std::function<bool(ListBox&, const QString& key)> onKeyDown;
  std::function<bool(ListBox&, int x, int y)> onMouseDown;
  // A press on a cell (x, y within the cell); true claims it, so the list does not
  // select the row.
  std::function<bool(ListBox&, int row, int column, int x, int y)> onCellClick;

  void SetProperty(const LayoutEntry& e) override;
  // Simulated input, the same path as a click.
  void ClickRow(int row);
  void ClickCell(int row, int column, int x = 0, int y = 0);
  void ToggleCellCheck(int row, int column);

 protected:
  QWidget* CreateWidget(QWidget* parent) override;
  void SyncWidget() override;

 private:
  friend class ListBoxWidget;
  struct Row {
    QStringList cells;
    QList<int> checkable;
    QList<int> checked;
    QVariant tag;
    bool selected = false;
  };
  void Changed();
  // The rows the user selected in the widget (several-row lists).
  void TakeSelection(const std::vector<bool>& selected);
  int columnCount_ = 1;
  QList<int> alignments_;
  bool horizontalScrollBar_ = true;
  QList<int> columnWidths_;
  QStringList columnWidthSpecs_;
  // Turns the widths as given into pixels for a list that many pixels wide.
  void ResolveColumnWidths(int listWidth);
  QStringList headings_;
  bool hasHeading_ = false;
  int rowHeight_ = 0;
  int selectionType_ = 0;  // 0 single, 1 multiple
  std::vector<Row> rows_;
  int selected_ = -1;
};

// Separators, disclosure triangles and up-down arrows: drawn, with an action.
class SimpleControl : public Control {
 public:
  using Control::Control;
  bool Value() const { return value_; }
  void SetValue(bool v);
  void SetProperty(const LayoutEntry& e) override;
  bool TakesMouse() const override { return Kind() != ControlKind::Separator; }
  bool IsDrawn() const override { return true; }
  void Paint(QPainter& painter) override;
  // A click on a disclosure triangle flips its value; a change of the value, from a
  // click or from code, raises Action.
  bool Event_MouseDown(int x, int y) override;

 private:
  bool value_ = false;
  int facing_ = 0;
};

// --- Timer ---
// Mode 0 off, 1 fires once, 2 fires repeatedly, every Period milliseconds.
class Timer : public Control {
 public:
  Timer() : Control(ControlKind::Timer) {}
  ~Timer() override;
  int Mode() const { return mode_; }
  void SetMode(int mode);
  int Period() const { return period_; }
  void SetPeriod(int ms);
  // Restarts the countdown.
  void Reset();
  std::function<void(Timer&)> onAction;
  void SetProperty(const LayoutEntry& e) override;

 private:
  void Arm();
  void Disarm();
  void Elapsed();
  int mode_ = 0;
  int period_ = 1000;
  int timerId_ = 0;
};

}  // namespace fw
