/*
 * Implements the native-widget controls (toolbar, captioned buttons, check and radio boxes, bevel
 * buttons, group boxes, edit fields, tab panels, list boxes), the drawn simple controls and the
 * timer. Each control keeps its properties in its own fields: SetProperty fills them from layout
 * records, CreateWidget makes the Qt widget once the window goes on screen, and SyncWidget pushes
 * the fields into that widget whenever there is one. Qt signals come back through Fire, which
 * holds only a weak pointer to the control and runs the event through Dispatch, so a signal that
 * arrives after the control is gone does nothing. Writes from code into a widget are wrapped in
 * QSignalBlocker, or go through signals that such writes do not emit, so they never return as user
 * events.
 */
#include "framework/controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStyleOptionTabWidgetFrame>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMouseEvent>
#include <QMainWindow>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QStyleOptionToolButton>
#include <QWidgetAction>
#include <QTreeWidget>
#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

#include "framework/dispatch.h"
#include "framework/services.h"
#include "framework/text_lines.h"
#include "framework/window.h"
#include "framework/window_widget.h"

namespace fw {
namespace {

// The length is passed explicitly because a string_view need not end in a null.
QString FromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Runs a control's event from a Qt signal, if the control still exists.
template <class T, class F>
void Fire(const std::weak_ptr<Control>& weak, F&& f) {
  // The static cast relies on the caller naming the control's own class. lock yields null once the
  // control is destroyed, and the signal is then dropped.
  auto c = std::static_pointer_cast<T>(weak.lock());
  if (!c) return;
  Dispatch([&] { f(*c); }, c);
}

// A null picture gives an empty icon, which clears whatever icon a button had.
QIcon IconOf(const Ref<Picture>& p) {
  if (!p) return {};
  return QIcon(QPixmap::fromImage(p->ToImage()));
}

}  // namespace

// --- Toolbar ---

// Each setter passes on only what it changes: a new icon is a new picture turned into
// pixels, and the toolbar lays itself out again for it.
void ToolItem::SetCaption(const QString& c) {
  caption_ = c;
  if (action_) action_->setText(caption_);
}
void ToolItem::SetIcon(Ref<Picture> icon) {
  icon_ = std::move(icon);
  if (action_) action_->setIcon(IconOf(icon_));
}
void ToolItem::SetEnabled(bool e) {
  enabled_ = e;
  if (action_) action_->setEnabled(enabled_);
}
// Pushes all three properties at once, for an action that AddToWidget has just made; without an
// action the item keeps only its fields until one exists.
void ToolItem::Sync() {
  if (!action_) return;
  action_->setText(caption_);
  action_->setIcon(IconOf(icon_));
  action_->setEnabled(enabled_);
}

// Before the toolbar has a widget, the item waits in items_ until SyncWidget adds every item;
// after that it goes into the widget at once.
void Toolbar::Append(std::shared_ptr<ToolItem> item) {
  items_.push_back(item);
  if (widget()) AddToWidget(*item);
}

// Presses the first item that is an enabled push button of that name; separators, disabled items
// and unknown names do nothing.
void Toolbar::Press(const QString& itemName) {
  for (auto& item : items_)
    if (item->style() == ToolItem::Style::PushButton && item->Name() == itemName &&
        item->Enabled()) {
      // The shared_ptr copy keeps the item alive while its handler runs, even if the handler
      // changes items_.
      auto keep = item;
      Event_ItemAction(*keep);
      return;
    }
}

void Toolbar::Event_ItemAction(ToolItem& item) {
  if (onItemAction) onItemAction(*this, item);
}

// Toolbars have no record properties of their own; every entry goes to the base, which throws for
// one a toolbar does not have.
void Toolbar::SetProperty(const LayoutEntry& e) { Control::SetProperty(e); }

namespace {

// How far a toolbar's buttons give way when their captions are wider than the window:
// first the padding round the captions, then a narrower face, then smaller type. The
// first step that fits is taken; the buttons keep their height at every step, so a
// window never changes its height for it.
struct Squeeze {
  bool tight;   // a narrow margin round the caption instead of the platform's
  int stretch;  // the face's width, in percent
  int smaller;  // pixels less than the toolbar's own type
};
// Ordered from least to most squeezed. Fit takes the first step that fits and falls back to the
// last; step 0 also sets the height that every tight step borrows.
constexpr Squeeze kSqueezes[] = {{false, 100, 0}, {true, 100, 0}, {true, 87, 0},
                                 {true, 87, 1},   {true, 75, 1},  {true, 75, 2}};

// A tool button whose width follows the squeeze its toolbar gives it.
class ToolButton : public QToolButton {
 public:
  // Takes the bar's icon size and text-under-icon style, as the bar's own buttons would, and never
  // takes keyboard focus when clicked.
  explicit ToolButton(QToolBar* bar) : QToolButton(bar), bar_(bar) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setIconSize(bar->iconSize());
    setToolButtonStyle(bar->toolButtonStyle());
  }

  // The size this button asks for under a squeeze, its height that of no squeeze.
  // Measured once for each caption and type: a toolbar asks again on every resize and
  // whenever its window is laid out anew.
  QSize HintUnder(const Squeeze& squeeze) const {
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    // Asked by the toolbar as the action changes, before this button has taken up the
    // new caption: measured for the caption it is about to show, as it will show it.
    if (const QAction* action = defaultAction())
      opt.text = action->iconText().replace(u'&', QStringLiteral("&&"));
    // All six hints depend on the caption, the bar's font and the icon size, so the cache is
    // emptied as soon as any of them differs from what it was measured for.
    if (opt.text != hintsText_ || bar_->font() != hintsFont_ || opt.iconSize != hintsIcon_) {
      hints_ = {};
      hintsText_ = opt.text;
      hintsFont_ = bar_->font();
      hintsIcon_ = opt.iconSize;
    }
    // A squeeze missing from kSqueezes gets the array's size as its index and is measured on every
    // call without being stored.
    const size_t at = IndexOf(squeeze);
    if (at < std::size(hints_) && hints_[at]) return *hints_[at];
    const QSize hint = MeasureUnder(squeeze, opt);
    if (at < std::size(hints_)) hints_[at] = hint;
    return hint;
  }

  // Untight steps copy the platform's measure: the text's width plus one space on each side in the
  // bar's unsqueezed font, the icon and text stacked with 4 pixels between, then passed through
  // the style. Tight steps add only the frame width plus one pixel on each side, e.g. text 50 wide
  // with frame 2 gives 50 + 2 * 3 = 56, and borrow the height of step 0. Step 0 is not tight, so
  // the call back into HintUnder ends there.
  QSize MeasureUnder(const Squeeze& squeeze, const QStyleOptionToolButton& opt) const {
    const QFontMetrics plain(bar_->font());
    const QFontMetrics squeezed(FontUnder(squeeze));
    const QSize text = squeezed.size(Qt::TextShowMnemonic, opt.text);
    if (!squeeze.tight) {
      // The platform's own measure, as a toolbar button of its own making has it.
      const int width = std::max(opt.iconSize.width(), text.width() + 2 * plain.horizontalAdvance(u' '));
      const int height = opt.iconSize.height() + 4 + text.height();
      return style()->sizeFromContents(QStyle::CT_ToolButton, &opt, {width, height}, this);
    }
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, this);
    const QSize plainHint = HintUnder(kSqueezes[0]);
    return {std::max(opt.iconSize.width(), text.width()) + 2 * (frame + 1), plainHint.height()};
  }

  // The pixel size is read through QFontInfo, the size the font actually resolves to, because a
  // font given in points has no pixel size of its own. Example: 13-pixel type under {true, 75, 2}
  // becomes 11 pixels drawn at 75% width.
  QFont FontUnder(const Squeeze& squeeze) const {
    QFont font = bar_->font();
    if (squeeze.stretch != 100) font.setStretch(squeeze.stretch);
    if (squeeze.smaller > 0) font.setPixelSize(QFontInfo(font).pixelSize() - squeeze.smaller);
    return font;
  }

  // Returns early for the step already in force, so that Fit, which runs on every resize, does not
  // reset the font and set off another layout.
  void SetSqueeze(const Squeeze& squeeze) {
    if (squeeze.tight == squeeze_.tight && squeeze.stretch == squeeze_.stretch &&
        squeeze.smaller == squeeze_.smaller)
      return;
    squeeze_ = squeeze;
    setFont(FontUnder(squeeze));
    updateGeometry();
  }

  // Both hints follow the current squeeze, so the toolbar's layout cannot shrink a button below
  // its squeezed width.
  QSize sizeHint() const override { return HintUnder(squeeze_); }
  QSize minimumSizeHint() const override { return sizeHint(); }

 private:
  // Matched by value, since callers pass copies; returns the array's size for a squeeze that is
  // not in the table.
  static size_t IndexOf(const Squeeze& squeeze) {
    for (size_t i = 0; i < std::size(kSqueezes); ++i)
      if (kSqueezes[i].tight == squeeze.tight && kSqueezes[i].stretch == squeeze.stretch &&
          kSqueezes[i].smaller == squeeze.smaller)
        return i;
    return std::size(kSqueezes);
  }

  QToolBar* bar_;  // the button's parent, whose type the squeezes start from
  Squeeze squeeze_ = kSqueezes[0];
  // What the hints were measured for, and the hints under each squeeze.
  mutable QString hintsText_;
  mutable QFont hintsFont_;
  mutable QSize hintsIcon_;
  mutable std::array<std::optional<QSize>, std::size(kSqueezes)> hints_;
};

// A toolbar item's action that brings its own button, so that the toolbar can narrow it.
class ToolAction : public QWidgetAction {
 public:
  using QWidgetAction::QWidgetAction;

 protected:
  // Only a QToolBar parent gets a ToolButton; in any other container no widget is made for the
  // action.
  QWidget* createWidget(QWidget* parent) override {
    auto* bar = qobject_cast<QToolBar*>(parent);
    if (!bar) return nullptr;
    auto* button = new ToolButton(bar);
    button->setDefaultAction(this);
    return button;
  }
};

// A toolbar that never widens its window: on a narrow window its buttons squeeze until
// they fit, and only what still does not fit goes behind the toolbar's extension button.
class FitToolBar : public QToolBar {
 public:
  using QToolBar::QToolBar;
  // A width of 1 keeps the toolbar from asking for the width of all its buttons, so the main
  // window is never widened for it; the height stays the toolbar's own.
  QSize sizeHint() const override { return {1, QToolBar::sizeHint().height()}; }
  QSize minimumSizeHint() const override { return {1, QToolBar::minimumSizeHint().height()}; }

 protected:
  bool event(QEvent* e) override {
    // The base handles the event first, so that actions and geometry are already current when Fit
    // measures them.
    const bool done = QToolBar::event(e);
    switch (e->type()) {
      case QEvent::ActionAdded:
      case QEvent::ActionChanged:
      case QEvent::ActionRemoved:
      case QEvent::FontChange:
      case QEvent::Resize: Fit(); break;
      default: break;
    }
    return done;
  }

 private:
  // Sums the widths of every visible item that is not a ToolButton, plus the margins and one
  // spacing between each pair of items, then tries each step for the ToolButtons and gives them
  // all the first whose total fits the contents. Example: contents 400 wide, 30 fixed, buttons 420
  // wide plainly and 360 tight: 450 is too much, 390 fits, so step 1 is taken.
  void Fit() {
    std::vector<ToolButton*> buttons;
    int fixed = 0;  // separators, spacing and margins
    int items = 0;
    for (QAction* action : actions()) {
      QWidget* w = widgetForAction(action);
      if (!w || !action->isVisible()) continue;
      ++items;
      if (auto* b = dynamic_cast<ToolButton*>(w)) buttons.push_back(b);
      else fixed += w->sizeHint().width();
    }
    // Without ToolButtons there is nothing to squeeze.
    if (buttons.empty()) return;
    const QMargins margins = layout()->contentsMargins();
    fixed += margins.left() + margins.right() + layout()->spacing() * (items - 1);
    // When no step fits, the most squeezed one is kept.
    const Squeeze* chosen = &kSqueezes[std::size(kSqueezes) - 1];
    for (const Squeeze& squeeze : kSqueezes) {
      int width = fixed;
      for (ToolButton* b : buttons) width += b->HintUnder(squeeze).width();
      if (width <= contentsRect().width()) {
        chosen = &squeeze;
        break;
      }
    }
    for (ToolButton* b : buttons) b->SetSqueeze(*chosen);
  }
};

}  // namespace

// The toolbar belongs to the top-level QMainWindow, not to the content widget passed in; a window
// that is not a QMainWindow gets no toolbar widget. It can be neither moved nor floated, and
// neither its view action nor its context menu can hide it.
QWidget* Toolbar::CreateWidget(QWidget* parent) {
  auto* main = qobject_cast<QMainWindow*>(parent->window());
  if (!main) return nullptr;
  auto* bar = new FitToolBar(main);
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  bar->setIconSize(QSize(32, 32));
  bar->toggleViewAction()->setEnabled(false);
  bar->setContextMenuPolicy(Qt::PreventContextMenu);
  main->addToolBar(Qt::TopToolBarArea, bar);
  return bar;
}

// Rebuilds from scratch: clearing takes every action off the bar and AddToWidget gives each item a
// new one, so each item's action_ is the one now shown.
void Toolbar::SyncWidget() {
  auto* bar = qobject_cast<QToolBar*>(widget());
  if (!bar) return;
  bar->clear();
  for (auto& item : items_) AddToWidget(*item);
  bar->setVisible(Visible());
}

void Toolbar::AddToWidget(ToolItem& item) {
  auto* bar = qobject_cast<QToolBar*>(widget());
  if (!bar) return;
  // A separator's action comes from the bar and gets no caption, icon or signal.
  if (item.style() == ToolItem::Style::Separator) {
    item.action_ = bar->addSeparator();
    return;
  }
  item.action_ = new ToolAction(bar);
  item.action_->setObjectName(item.Name());
  bar->addAction(item.action_);
  item.Sync();
  // The slot captures the item's name, not the item, and goes through Press, so a click acts only
  // on an item that is still of that name, enabled and a push button when it is clicked.
  std::weak_ptr<Control> weak = weak_from_this();
  const QString name = item.Name();
  QObject::connect(item.action_, &QAction::triggered, bar, [weak, name] {
    Fire<Toolbar>(weak, [&](Toolbar& t) { t.Press(name); });
  });
}

// --- Captioned controls ---

void CaptionedControl::SetCaption(const QString& c) {
  // A change made before the widget exists stays in the field until SyncWidget runs after
  // creation.
  caption_ = c;
  SyncWidget();
}

void CaptionedControl::SetTextSize(double size) {
  textSize_ = size;
  SyncWidget();
}

void CaptionedControl::SetProperty(const LayoutEntry& e) {
  switch (e.prop) {
    // Only the caption is pushed at once; the font entries take effect at the next SyncWidget.
    case Prop::Caption: caption_ = FromUtf8(e.text); SyncWidget(); break;
    case Prop::TextFont: textFont_ = FromUtf8(e.text); break;
    case Prop::Bold: bold_ = e.boolean(); break;
    case Prop::Italic: italic_ = e.boolean(); break;
    case Prop::Underline: underline_ = e.boolean(); break;
    default: Control::SetProperty(e);
  }
}

void CaptionedControl::SyncWidget() {
  if (auto* w = widget()) {
    // The font is rebuilt from every font field on each sync; a text size of zero or less stands
    // for 13 pixels.
    w->setFont(ResolveFont(textFont_, textSize_ > 0 ? textSize_ : 13, bold_, italic_, underline_));
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(caption_);
    if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(caption_);
  }
}

// --- PushButton ---

void PushButton::Push() { Event_Action(); }

void PushButton::SetDefault(bool v) {
  default_ = v;
  SyncWidget();
}

// ButtonStyle is read and dropped; Default and Cancel take effect only at the next SyncWidget.
void PushButton::SetProperty(const LayoutEntry& e) {
  switch (e.prop) {
    case Prop::Default: default_ = e.boolean(); break;
    case Prop::Cancel: cancel_ = e.boolean(); break;
    case Prop::ButtonStyle: break;
    default: CaptionedControl::SetProperty(e);
  }
}

// Qt's clicked goes through Fire to Push, so a real click and a call to Push run the same
// Event_Action.
QWidget* PushButton::CreateWidget(QWidget* parent) {
  auto* b = new QPushButton(parent);
  std::weak_ptr<Control> weak = weak_from_this();
  QObject::connect(b, &QPushButton::clicked, b, [weak] {
    Fire<PushButton>(weak, [](PushButton& p) { p.Push(); });
  });
  return b;
}

void PushButton::SyncWidget() {
  CaptionedControl::SyncWidget();
  if (auto* b = qobject_cast<QPushButton*>(widget())) {
    // Auto-default is off so that focus alone never makes a button answer Return; Return belongs
    // to the default button and Escape to the cancel one, through shortcuts. A button marked both
    // gets Return only.
    b->setDefault(default_);
    b->setAutoDefault(false);
    b->setShortcut(default_  ? QKeySequence(Qt::Key_Return)
                   : cancel_ ? QKeySequence(Qt::Key_Escape)
                             : QKeySequence());
  }
}

// --- CheckBox ---

void CheckBox::SetValue(bool v) {
  // An unchanged value returns before anything fires, which also ends the round trip when the
  // widget's toggled signal calls back with the value just set. Event_Action runs alike for a
  // change from code and from a click.
  if (value_ == v) return;
  value_ = v;
  if (auto* b = qobject_cast<QCheckBox*>(widget())) {
    QSignalBlocker block(b);
    b->setChecked(v);
  }
  Event_Action();
}

void CheckBox::SetProperty(const LayoutEntry& e) {
  switch (e.prop) {
    case Prop::Value: value_ = e.boolean(); SyncWidget(); break;
    // Only state 1 counts as checked; every other state leaves the box unchecked.
    case Prop::State: value_ = e.integer == 1; SyncWidget(); break;
    default: CaptionedControl::SetProperty(e);
  }
}

QWidget* CheckBox::CreateWidget(QWidget* parent) {
  auto* b = new QCheckBox(parent);
  std::weak_ptr<Control> weak = weak_from_this();
  QObject::connect(b, &QCheckBox::toggled, b, [weak](bool checked) {
    Fire<CheckBox>(weak, [&](CheckBox& c) { c.SetValue(checked); });
  });
  return b;
}

void CheckBox::SyncWidget() {
  CaptionedControl::SyncWidget();
  if (auto* b = qobject_cast<QCheckBox*>(widget())) {
    QSignalBlocker block(b);
    b->setChecked(value_);
  }
}

// --- RadioButton ---

void RadioButton::SetValue(bool v) {
  // Turning one on clears every other radio button of the window with the same InitialParent,
  // since the model, not Qt, keeps the group; the cleared ones get no Event_Action. Turning one
  // off fires nothing.
  if (value_ == v) return;
  value_ = v;
  if (auto* b = qobject_cast<QRadioButton*>(widget())) {
    QSignalBlocker block(b);
    b->setChecked(v);
  }
  if (v) {
    if (auto w = window())
      for (auto& c : w->Controls())
        if (auto* other = dynamic_cast<RadioButton*>(c.get());
            other && other != this && other->InitialParent() == InitialParent() && other->value_) {
          other->value_ = false;
          if (auto* ob = qobject_cast<QRadioButton*>(other->widget())) {
            QSignalBlocker block(ob);
            ob->setChecked(false);
          }
        }
    Event_Action();
  }
}

void RadioButton::SetProperty(const LayoutEntry& e) {
  // A layout record sets the value without clearing the rest of the group.
  if (e.prop == Prop::Value) {
    value_ = e.boolean();
    SyncWidget();
    return;
  }
  CaptionedControl::SetProperty(e);
}

QWidget* RadioButton::CreateWidget(QWidget* parent) {
  auto* b = new QRadioButton(parent);
  b->setAutoExclusive(false);  // the model keeps the group
  std::weak_ptr<Control> weak = weak_from_this();
  QObject::connect(b, &QRadioButton::clicked, b, [weak] {
    Fire<RadioButton>(weak, [](RadioButton& r) {
      if (r.Value()) r.SyncWidget();  // clicking the selected one keeps it selected
      else r.SetValue(true);
    });
  });
  return b;
}

void RadioButton::SyncWidget() {
  CaptionedControl::SyncWidget();
  if (auto* b = qobject_cast<QRadioButton*>(widget())) {
    QSignalBlocker block(b);
    b->setChecked(value_);
  }
}

// --- BevelButton ---

void BevelButton::SetIcon(Ref<Picture> p) {
  icon_ = std::move(p);
  SyncWidget();
}

// Unlike the other buttons, setting the value here fires no action.
void BevelButton::SetValue(bool v) {
  value_ = v;
  SyncWidget();
}

// Any nonzero button type toggles on each push; type 0 keeps its value and only fires.
void BevelButton::Push() {
  if (buttonType_ != 0) value_ = !value_;
  SyncWidget();
  Event_Action();
}

void BevelButton::SetProperty(const LayoutEntry& e) {
  switch (e.prop) {
    // A value from a record waits for the next SyncWidget; the listed look and menu properties are
    // accepted and ignored.
    case Prop::Value: value_ = e.boolean(); break;
    case Prop::ButtonType: buttonType_ = e.integer; break;
    case Prop::CaptionAlign: case Prop::CaptionPlacement: case Prop::CaptionDelta:
    case Prop::IconAlign: case Prop::IconDX: case Prop::IconDY: case Prop::Bevel:
    case Prop::HasMenu: case Prop::MenuValue:
      break;
    default: CaptionedControl::SetProperty(e);
  }
}

QWidget* BevelButton::CreateWidget(QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  std::weak_ptr<Control> weak = weak_from_this();
  QObject::connect(b, &QToolButton::clicked, b, [weak] {
    Fire<BevelButton>(weak, [](BevelButton& p) { p.Push(); });
  });
  return b;
}

// setChecked emits toggled, not clicked, so this sync does not call back into Push. The icon size
// follows the picture's own pixels; without a caption only the icon shows.
void BevelButton::SyncWidget() {
  CaptionedControl::SyncWidget();
  if (auto* b = qobject_cast<QToolButton*>(widget())) {
    b->setIcon(IconOf(icon_));
    if (icon_) b->setIconSize(QSize(icon_->Width(), icon_->Height()));
    b->setToolButtonStyle(caption_.isEmpty() ? Qt::ToolButtonIconOnly
                                             : Qt::ToolButtonTextUnderIcon);
    b->setCheckable(buttonType_ != 0);
    b->setChecked(value_);
  }
}

// --- GroupBox ---

QWidget* GroupBox::CreateWidget(QWidget* parent) {
  // The box lets every mouse event through to what lies under it and sits below its siblings, so
  // controls placed on it stay clickable and drawn over it.
  auto* g = new QGroupBox(parent);
  g->setAttribute(Qt::WA_TransparentForMouseEvents);
  g->lower();
  return g;
}

// --- EditField ---

void EditField::SetText(const QString& t) {
  // Returns on an unchanged text before onTextChange fires. Typed text comes back here through the
  // widget's signal while the widget already holds it, so SyncWidget then writes nothing.
  if (text_ == t) return;
  text_ = t;
  SyncWidget();
  if (onTextChange) onTextChange(*this);
}

void EditField::SetProperty(const LayoutEntry& e) {
  switch (e.prop) {
    // Only text, multiline and read-only are kept. Multiline chooses in CreateWidget which widget
    // is made, so it must be set before the window goes on screen.
    case Prop::Text: text_ = FromUtf8(e.text); break;
    case Prop::Multiline: multiline_ = e.boolean(); break;
    case Prop::ReadOnly: readOnly_ = e.boolean(); break;
    case Prop::Border: case Prop::ScrollbarHorizontal: case Prop::ScrollbarVertical:
    case Prop::Styled: case Prop::Password: case Prop::TextColor: case Prop::BackColor:
    case Prop::Format: case Prop::TextFont: case Prop::Bold: case Prop::Italic:
    case Prop::Underline: case Prop::Mask: case Prop::LimitText: case Prop::Alignment:
      break;
    default: Control::SetProperty(e);
  }
}

namespace {
// A text box that keeps Chinese and Japanese words whole where Qt would break them
// anywhere: it shows the text with word joiners, which a copy leaves out.
class WordKeepingTextEdit : public QTextEdit {
 public:
  using QTextEdit::QTextEdit;

 protected:
  // Copies only plain text, with the word joiners taken out, so what lands elsewhere is the
  // model's text.
  QMimeData* createMimeDataFromSelection() const override {
    auto* data = new QMimeData;
    data->setText(FromKeptWhole(textCursor().selection().toPlainText()));
    return data;
  }
};
}  // namespace

QWidget* EditField::CreateWidget(QWidget* parent) {
  std::weak_ptr<Control> weak = weak_from_this();
  // A multiline field reports textChanged, which fires for any change, including SyncWidget's,
  // which therefore blocks signals while it writes.
  if (multiline_) {
    auto* t = new WordKeepingTextEdit(parent);
    QObject::connect(t, &QTextEdit::textChanged, t, [weak, t] {
      const QString text = FromKeptWhole(t->toPlainText());
      Fire<EditField>(weak, [&](EditField& f) { f.SetText(text); });
    });
    return t;
  }
  // A single-line field reports only textEdited, which setText does not emit, so SyncWidget's
  // writes never come back here.
  auto* l = new QLineEdit(parent);
  QObject::connect(l, &QLineEdit::textEdited, l, [weak](const QString& text) {
    Fire<EditField>(weak, [&](EditField& f) { f.SetText(text); });
  });
  return l;
}

void EditField::SyncWidget() {
  if (auto* l = qobject_cast<QLineEdit*>(widget())) {
    if (l->text() != text_) l->setText(text_);
    l->setReadOnly(readOnly_);
  } else if (auto* t = qobject_cast<QTextEdit*>(widget())) {
    // Compared without the joiners, so an equal text is not written again into a widget that shows
    // it with them.
    if (FromKeptWhole(t->toPlainText()) != text_) {
      QSignalBlocker block(t);
      t->setPlainText(KeepWordsWhole(text_));
    }
    t->setReadOnly(readOnly_);
  }
}

// --- TabPanel ---

void TabPanel::SetValue(int page) {
  // An unchanged page returns early; the tab bar's currentChanged lands here as well.
  if (value_ == page) return;
  value_ = page;
  SyncWidget();
  if (onChange) onChange(*this);
}

void TabPanel::SetCaption(int page, const QString& caption) {
  // Negative pages are ignored; a page past the end pads the captions with empty ones, e.g. 2
  // captions and page 4 gives 5.
  if (page < 0) return;
  while (captions_.size() <= page) captions_ << QString();
  captions_[page] = caption;
  SyncWidget();
}

void TabPanel::SetProperty(const LayoutEntry& e) {
  switch (e.prop) {
    case Prop::TabDefinition:
      // Page captions arrive in one text, separated by carriage returns.
      captions_ = FromUtf8(e.text).split(QChar('\r'));
      break;
    case Prop::Value: value_ = e.integer; break;
    case Prop::SmallTabs: case Prop::TextFont: case Prop::Bold: case Prop::Italic:
    case Prop::Underline:
      break;
    default: Control::SetProperty(e);
  }
}

// The widget covers only the tab bar at the top, at the bar's own height but never taller than the
// panel; Paint draws the frame for the rest.
QRect TabPanel::WidgetGeometry() const {
  const int bar = widget() ? std::min(Height(), widget()->sizeHint().height()) : Height();
  return QRect(Left(), Top(), Width(), bar);
}

// The frame starts one pixel above the bar's bottom so its top edge lies under the tabs; without a
// widget it starts one pixel above the box.
void TabPanel::Paint(QPainter& painter) {
  const int bar = widget() ? WidgetGeometry().height() : 0;
  QStyleOptionTabWidgetFrame frame;
  frame.rect = QRect(0, bar - 1, Width(), Height() - bar + 1);
  frame.palette = QApplication::palette();
  frame.state = QStyle::State_Enabled;
  frame.shape = QTabBar::RoundedNorth;
  QApplication::style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter);
}

QWidget* TabPanel::CreateWidget(QWidget* parent) {
  auto* bar = new QTabBar(parent);
  std::weak_ptr<Control> weak = weak_from_this();
  QObject::connect(bar, &QTabBar::currentChanged, bar, [weak](int page) {
    Fire<TabPanel>(weak, [&](TabPanel& t) { t.SetValue(page); });
  });
  // Lowered so that the controls on its pages lie over it.
  bar->lower();
  return bar;
}

void TabPanel::SyncWidget() {
  if (auto* bar = qobject_cast<QTabBar*>(widget())) {
    // Signals are blocked so that rebuilding tabs and setting the current index do not come back
    // as a page change.
    QSignalBlocker block(bar);
    while (bar->count() > captions_.size()) bar->removeTab(bar->count() - 1);
    // Existing tabs are renamed, surplus ones removed from the end, and missing ones appended.
    for (int i = 0; i < captions_.size(); ++i) {
      if (i < bar->count()) bar->setTabText(i, captions_[i]);
      else bar->addTab(captions_[i]);
    }
    bar->setCurrentIndex(value_);
    bar->setGeometry(WidgetGeometry());
  }
  // The controls on the panel's pages, and inside group boxes on them, show on their
  // own page only.
  if (auto w = window()) {
    // Every native widget of the window except this panel and the toolbar is then shown or hidden
    // by Shown, which checks the selected page of each panel above it; then the window is asked to
    // Refresh.
    for (auto& c : w->Controls())
      if (auto* qw = c->widget(); qw && c.get() != this && c->Kind() != ControlKind::Toolbar)
        qw->setVisible(c->Shown());
    w->Refresh();
  }
}

// --- ListBox ---

class ListBoxWidget : public QTreeWidget {
 public:
  // A tree with no root decoration and uniform row heights serves as a flat list; the delegate
  // hands cell painting to the list's handlers.
  ListBoxWidget(std::weak_ptr<Control> list, QWidget* parent)
      : QTreeWidget(parent), list_(std::move(list)) {
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setItemDelegate(new Delegate(this));
  }
  // A weak reference; where it no longer locks, the widget behaves as a plain tree.
  std::weak_ptr<Control> list_;
  // The row height last laid out, so that SyncWidget lays items out again only when the list's row
  // height changes.
  int laidOutRowHeight = 0;

  // The wider of the heading's size hint (zero with headings hidden) and the widest cell of the
  // column.
  int WidthToShowWhole(int column) const {
    const int heading = isHeaderHidden() ? 0 : header()->sectionSizeHint(column);
    return std::max(heading, sizeHintForColumn(column));
  }

  // The columns take their widths as given, those in percent following the list's inner
  // width. Under headings no column is narrower than its heading's text, and what that
  // adds beyond the inner width (left of the scroll bar) comes off the widest column, so
  // no heading runs under the scroll bar in a language with longer words.
  void ApplyColumnWidths() {
    auto list = std::static_pointer_cast<ListBox>(list_.lock());
    if (!list) return;
    // Before the viewport has a width, the list's own width stands in.
    const int room = viewport()->width() > 0 ? viewport()->width() : list->Width();
    list->ResolveColumnWidths(room);
    QList<int> widths = list->columnWidths_.mid(0, list->columnCount_);
    if (!isHeaderHidden() && !widths.isEmpty()) {
      int total = 0, widest = 0;
      for (int c = 0; c < widths.size(); ++c) {
        widths[c] = std::max(widths[c], header()->sectionSizeHint(c));
        total += widths[c];
        if (widths[c] > widths[widest]) widest = c;
      }
      // The widest column gives up the excess, but never below its heading. Example: room 300,
      // widths 100, 150, 80: total 330, so the 150 column becomes 120.
      if (total > room)
        widths[widest] = std::max(header()->sectionSizeHint(widest), widths[widest] - (total - room));
    }
    for (int c = 0; c < widths.size(); ++c) setColumnWidth(c, widths[c]);
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QTreeWidget::resizeEvent(event);
    ApplyColumnWidths();
  }
  // The inner width changes without the list's when the scroll bar comes or goes.
  bool viewportEvent(QEvent* event) override {
    if (event->type() == QEvent::Resize) ApplyColumnWidths();
    return QTreeWidget::viewportEvent(event);
  }
  // The handler sees the key first; true swallows it, otherwise the tree moves the selection as
  // usual.
  void keyPressEvent(QKeyEvent* event) override {
    auto list = std::static_pointer_cast<ListBox>(list_.lock());
    if (list && list->onKeyDown) {
      const QString key = KeyText(event->key(), event->text());
      bool handled = false;
      Dispatch([&] { handled = list->onKeyDown(*list, key); });
      if (handled) return;
    }
    QTreeWidget::keyPressEvent(event);
  }
  // The mouse-down handler gets viewport coordinates, and IsContextualClick reports a right button
  // only while it runs. A cell-click handler comes next, with coordinates from the cell's top
  // left: a cell at 80,40 clicked at 95,47 gets 15,7. A handler returning true keeps the tree from
  // selecting.
  void mousePressEvent(QMouseEvent* event) override {
    const QPoint p = event->position().toPoint();
    const QModelIndex index = indexAt(p);
    auto list = std::static_pointer_cast<ListBox>(list_.lock());
    if (list && list->onMouseDown) {
      bool claimed = false;
      const bool contextual = event->button() == Qt::RightButton;
      Dispatch([&] {
        detail::SetContextualClick(contextual);
        claimed = list->onMouseDown(*list, p.x(), p.y());
        detail::SetContextualClick(false);
      });
      if (claimed) return;
    }
    if (list && index.isValid() && list->onCellClick) {
      const QRect cell = visualRect(index);
      bool claimed = false;
      Dispatch([&] {
        claimed = list->onCellClick(*list, index.row(), index.column(), p.x() - cell.left(),
                                    p.y() - cell.top());
      });
      if (claimed) return;
    }
    QTreeWidget::mousePressEvent(event);
  }

 private:
  class Delegate : public QStyledItemDelegate {
   public:
    explicit Delegate(ListBoxWidget* owner) : QStyledItemDelegate(owner), owner_(owner) {}
    // Each handler paints with the painter moved to the cell's corner and a cell-sized box from
    // 0,0, restored after. The background handler's final pen colour becomes the text colour. If
    // the text handler drew, nothing more is drawn; if only the background was, the style draws
    // the text in that colour without selection, hover or focus.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
      auto list = std::static_pointer_cast<ListBox>(owner_->list_.lock());
      bool drawnBackground = false, drawnText = false;
      QColor textColour;
      if (list) {
        const int row = index.row(), column = index.column();
        const QRect cell = option.rect;
        Dispatch([&] {
          if (list->onCellBackgroundPaint) {
            painter->save();
            painter->translate(cell.topLeft());
            drawnBackground = list->onCellBackgroundPaint(*list, *painter, row, column,
                                                          QRect(QPoint(0, 0), cell.size()));
            textColour = painter->pen().color();
            painter->restore();
          }
          if (list->onCellTextPaint) {
            painter->save();
            painter->translate(cell.topLeft());
            drawnText = list->onCellTextPaint(*list, *painter, row, column,
                                              QRect(QPoint(0, 0), cell.size()));
            painter->restore();
          }
        });
      }
      if (drawnText) return;
      QStyleOptionViewItem o = option;
      if (drawnBackground) {
        // The handler drew the selection too; the style must not draw it again.
        o.backgroundBrush = Qt::NoBrush;
        o.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus);
        o.palette.setColor(QPalette::Text, textColour);
        o.palette.setColor(QPalette::HighlightedText, textColour);
      }
      QStyledItemDelegate::paint(painter, o, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
      QSize size = QStyledItemDelegate::sizeHint(option, index);
      // A row set to a height in pixels still holds a line of its text, whose font (the
      // desktop's, in points) grows with a larger font DPI: letters' tails were cut off.
      if (auto list = std::static_pointer_cast<ListBox>(owner_->list_.lock());
          list && list->DefaultRowHeight() > 0)
        size.setHeight(std::max(list->DefaultRowHeight(), option.fontMetrics.height()));
      return size;
    }

   private:
    ListBoxWidget* owner_;
  };
};

void ListBox::SetColumnCount(int n) {
  // At least one column, whatever is asked.
  columnCount_ = std::max(1, n);
  SyncWidget();
}

void ListBox::SetColumnWidths(const QString& widths) {
  // Comma separated, empty parts dropped; resolved now against the control's width and again by
  // ApplyColumnWidths against the inner width.
  columnWidthSpecs_ = widths.split(',', Qt::SkipEmptyParts);
  ResolveColumnWidths(Width());
  SyncWidget();
}

// Percent parts take that share of listWidth, rounded down; others are pixels, and a part that is
// not a number gives 0. Example: "40%,120" at 300 gives 120 and 120.
void ListBox::ResolveColumnWidths(int listWidth) {
  columnWidths_.clear();
  for (const QString& part : columnWidthSpecs_) {
    const QString spec = part.trimmed();
    columnWidths_ << (spec.endsWith('%') ? listWidth * spec.chopped(1).toInt() / 100 : spec.toInt());
  }
}

void ListBox::SetHeading(int column, const QString& text) {
  // Negative columns are ignored; headings are padded with empty ones up to the column.
  if (column < 0) return;
  while (headings_.size() <= column) headings_ << QString();
  headings_[column] = text;
  SyncWidget();
}

QString ListBox::Heading(int column) const { return headings_.value(column); }

// Zero until the list has its widget.
int ListBox::ColumnWidthToShowWhole(int column) const {
  auto* tree = dynamic_cast<ListBoxWidget*>(widget());
  if (!tree) return 0;
  return tree->WidthToShowWhole(column);
}

// The frame on both sides plus a vertical scroll bar's width: what a list needs beyond its
// columns. Zero without a widget.
int ListBox::WidthBesideColumns() const {
  auto* tree = dynamic_cast<ListBoxWidget*>(widget());
  if (!tree) return 0;
  return 2 * tree->frameWidth() + tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree);
}

void ListBox::AddRow(const QStringList& cells) { InsertRow(ListCount(), cells); }

// The row is clamped, so -5 inserts at the top and a large row appends. The selected index moves
// down with its row; inserting at the selected row itself puts the new row before it.
void ListBox::InsertRow(int row, const QStringList& cells) {
  row = std::clamp(row, 0, ListCount());
  Row r;
  r.cells = cells;
  rows_.insert(rows_.begin() + row, std::move(r));
  if (selected_ >= row) ++selected_;
  SyncWidget();
}

void ListBox::RemoveRow(int row) {
  if (row < 0 || row >= ListCount()) return;
  rows_.erase(rows_.begin() + row);
  // Removing the selected row leaves no index; rows below it shift up one.
  if (selected_ == row) selected_ = -1;
  else if (selected_ > row) --selected_;
  SyncWidget();
}

void ListBox::DeleteAllRows() {
  rows_.clear();
  selected_ = -1;
  SyncWidget();
}

QString ListBox::Cell(int row, int column) const {
  // Missing rows and cells read as empty.
  if (row < 0 || row >= ListCount()) return {};
  return rows_[size_t(row)].cells.value(column);
}

void ListBox::SetCell(int row, int column, const QString& text) {
  if (row < 0 || row >= ListCount() || column < 0) return;
  // A short row is padded with empty cells up to the column.
  auto& cells = rows_[size_t(row)].cells;
  while (cells.size() <= column) cells << QString();
  cells[column] = text;
  SyncWidget();
}

bool ListBox::CellCheck(int row, int column) const {
  if (row < 0 || row >= ListCount()) return false;
  return rows_[size_t(row)].checked.contains(column);
}

void ListBox::SetCellCheck(int row, int column, bool checked) {
  if (row < 0 || row >= ListCount()) return;
  auto& r = rows_[size_t(row)];
  // Removing first keeps each column in the checked list at most once.
  r.checked.removeAll(column);
  if (checked) r.checked << column;
  SyncWidget();
}

void ListBox::SetCellCheckable(int row, int column, bool checkable) {
  if (row < 0 || row >= ListCount()) return;
  auto& r = rows_[size_t(row)];
  r.checkable.removeAll(column);
  if (checkable) r.checkable << column;
  SyncWidget();
}

QVariant ListBox::RowTag(int row) const {
  if (row < 0 || row >= ListCount()) return {};
  return rows_[size_t(row)].tag;
}

// Tags are never shown, so nothing is synced.
void ListBox::SetRowTag(int row, const QVariant& tag) {
  if (row < 0 || row >= ListCount()) return;
  rows_[size_t(row)].tag = tag;
}

void ListBox::SetColumnAlignment(int column, TextAlign align) {
  if (column < 0) return;
  while (alignments_.size() <= column) alignments_ << int(TextAlign::Left);
  alignments_[column] = int(align);
  SyncWidget();
}

TextAlign ListBox::ColumnAlignment(int column) const {
  return static_cast<TextAlign>(alignments_.value(column, int(TextAlign::Left)));
}

void ListBox::SetDefaultRowHeight(int pixels) {
  rowHeight_ = pixels;
  SyncWidget();
}

void ListBox::SetListIndex(int row) {
  // Any row out of range means no selection. Every row's flag is cleared and only the given row
  // set; the widget is synced every time, but onChange fires only when the index differs.
  if (row < -1 || row >= ListCount()) row = -1;
  for (auto& r : rows_) r.selected = false;
  if (row >= 0) rows_[size_t(row)].selected = true;
  const bool changed = selected_ != row;
  selected_ = row;
  SyncWidget();
  if (changed) Changed();
}

bool ListBox::Selected(int row) const {
  return row >= 0 && row < ListCount() && rows_[size_t(row)].selected;
}

// Type 0 is single selection: selecting makes the row the index, and deselecting any row clears
// the index, whichever row it is. Otherwise only the row's flag changes, the index is taken only
// when none is set, and onChange fires on every call.
void ListBox::SetSelected(int row, bool selected) {
  if (row < 0 || row >= ListCount()) return;
  if (selectionType_ == 0) {
    SetListIndex(selected ? row : -1);
    return;
  }
  rows_[size_t(row)].selected = selected;
  if (selected && selected_ < 0) selected_ = row;
  SyncWidget();
  Changed();
}

void ListBox::Changed() {
  if (onChange) onChange(*this);
}

void ListBox::ClickRow(int row) { ClickCell(row, 0); }

// The cell-click handler may claim the click; otherwise the row is selected, as a click in the
// widget would.
void ListBox::ClickCell(int row, int column, int x, int y) {
  if (onCellClick && onCellClick(*this, row, column, x, y)) return;
  SetListIndex(row);
}

// Takes the widget's selection for a multi-selection list: the index becomes the first selected
// row, or -1, e.g. flags false, true, true give 1. Rows past the shorter of the two vectors keep
// their flags. The widget already holds this selection, so it is only repainted.
void ListBox::TakeSelection(const std::vector<bool>& selected) {
  bool changed = false;
  int first = -1;
  for (size_t r = 0; r < rows_.size() && r < selected.size(); ++r) {
    changed |= rows_[r].selected != selected[r];
    rows_[r].selected = selected[r];
    if (selected[r] && first < 0) first = int(r);
  }
  changed |= selected_ != first;
  selected_ = first;
  if (auto* w = widget()) static_cast<QTreeWidget*>(w)->viewport()->update();
  if (changed) Changed();
}

void ListBox::ToggleCellCheck(int row, int column) {
  // onCellAction runs after the toggle has been synced.
  SetCellCheck(row, column, !CellCheck(row, column));
  if (onCellAction) onCellAction(*this, row, column);
}

void ListBox::SetProperty(const LayoutEntry& e) {
  switch (e.prop) {
    case Prop::ColumnCount: columnCount_ = std::max(1, e.integer); break;
    case Prop::ColumnWidths: SetColumnWidths(FromUtf8(e.text)); break;
    case Prop::HasHeading: hasHeading_ = e.boolean(); break;
    case Prop::DefaultRowHeight: rowHeight_ = e.integer; break;
    case Prop::SelectionType: selectionType_ = e.integer; break;
    // Rows are separated by carriage returns and cells by tabs, and with HasHeading the first line
    // holds the headings, so HasHeading must precede InitialValue in the record. Example:
    // "A\tB\rx\ty" with headings gives headings A, B and one row x, y.
    case Prop::InitialValue: {
      const QString all = FromUtf8(e.text);
      if (all.isEmpty()) break;
      const QStringList lines = all.split(QChar('\r'));
      int first = 0;
      if (hasHeading_ && !lines.isEmpty()) {
        headings_ = lines[0].split(QChar('\t'));
        first = 1;
      }
      for (int i = first; i < lines.size(); ++i) AddRow(lines[i].split(QChar('\t')));
      break;
    }
    case Prop::ScrollbarHorizontal: horizontalScrollBar_ = e.boolean(); break;
    case Prop::HeadingIndex: case Prop::ScrollBarVertical:
    case Prop::GridLinesHorizontal: case Prop::GridLinesVertical: case Prop::ScrollWidth:
    case Prop::ScrollOffset: case Prop::TextFont: case Prop::Bold: case Prop::Italic:
    case Prop::Underline: case Prop::Hierarchical: case Prop::EnableDrag:
    case Prop::EnableDragReorder: case Prop::RequiresSelection: case Prop::ColumnsResizable:
    case Prop::AutoHideScrollbars: case Prop::RatingsEditable:
      break;
    default: Control::SetProperty(e);
  }
}

QWidget* ListBox::CreateWidget(QWidget* parent) {
  auto* tree = new ListBoxWidget(weak_from_this(), parent);
  std::weak_ptr<Control> weak = weak_from_this();
  // Single selection follows the current item; the index comparison keeps a row already taken from
  // firing onChange again.
  QObject::connect(tree, &QTreeWidget::currentItemChanged, tree,
                   [weak, tree](QTreeWidgetItem* item, QTreeWidgetItem*) {
                     const int row = item ? tree->indexOfTopLevelItem(item) : -1;
                     Fire<ListBox>(weak, [&](ListBox& l) {
                       if (l.selectionType_ == 0 && l.ListIndex() != row) l.SetListIndex(row);
                     });
                   });
  // Multi-selection lists take the whole selection on every change, one flag per row.
  QObject::connect(tree, &QTreeWidget::itemSelectionChanged, tree, [weak, tree] {
    std::vector<bool> selected(size_t(tree->topLevelItemCount()));
    for (int r = 0; r < tree->topLevelItemCount(); ++r)
      selected[size_t(r)] = tree->topLevelItem(r)->isSelected();
    Fire<ListBox>(weak, [&](ListBox& l) {
      if (l.selectionType_ == 1) l.TakeSelection(selected);
    });
  });
  // A box flipped in the widget toggles only where the model disagrees, so check states written by
  // SyncWidget never come back as toggles.
  QObject::connect(tree, &QTreeWidget::itemChanged, tree,
                   [weak, tree](QTreeWidgetItem* item, int column) {
                     const int row = tree->indexOfTopLevelItem(item);
                     const bool checked = item->checkState(column) == Qt::Checked;
                     Fire<ListBox>(weak, [&](ListBox& l) {
                       if (l.CellCheck(row, column) != checked) l.ToggleCellCheck(row, column);
                     });
                   });
  QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree, [weak] {
    Fire<ListBox>(weak, [](ListBox& l) {
      if (l.onDoubleClick) l.onDoubleClick(l);
    });
  });
  return tree;
}

void ListBox::SyncWidget() {
  auto* tree = dynamic_cast<ListBoxWidget*>(widget());
  if (!tree) return;
  // Signals stay blocked for the whole rebuild so that selection, current item and check states
  // set here do not return as user changes.
  QSignalBlocker block(tree);
  tree->setColumnCount(columnCount_);
  tree->setHeaderHidden(!hasHeading_);
  if (hasHeading_) tree->setHeaderLabels(headings_);
  tree->setSelectionMode(selectionType_ == 1 ? QAbstractItemView::ExtendedSelection
                                             : QAbstractItemView::SingleSelection);
  tree->setHorizontalScrollBarPolicy(horizontalScrollBar_ ? Qt::ScrollBarAsNeeded
                                                          : Qt::ScrollBarAlwaysOff);
  tree->ApplyColumnWidths();
  while (tree->topLevelItemCount() > ListCount()) delete tree->takeTopLevelItem(tree->topLevelItemCount() - 1);
  while (tree->topLevelItemCount() < ListCount()) tree->addTopLevelItem(new QTreeWidgetItem());
  // Items are reused in place: the widget's rows were trimmed or padded at the end to the model's
  // count, and then every cell is rewritten.
  for (int r = 0; r < ListCount(); ++r) {
    auto* item = tree->topLevelItem(r);
    const auto& row = rows_[size_t(r)];
    for (int c = 0; c < columnCount_; ++c) {
      item->setText(c, row.cells.value(c));
      const TextAlign align = ColumnAlignment(c);
      item->setTextAlignment(c, Qt::AlignVCenter | (align == TextAlign::Center ? Qt::AlignHCenter
                                                    : align == TextAlign::Right ? Qt::AlignRight
                                                                                : Qt::AlignLeft));
      // The checkable flag is only ever added here, never cleared.
      if (row.checkable.contains(c)) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(c, row.checked.contains(c) ? Qt::Checked : Qt::Unchecked);
      }
    }
    item->setSelected(row.selected);
  }
  // The current row follows without touching the selection set above.
  if (selected_ >= 0 && selected_ < tree->topLevelItemCount())
    tree->setCurrentItem(tree->topLevelItem(selected_), 0, QItemSelectionModel::NoUpdate);
  // The delegate's sizeHint reads the row height, but uniform rows keep the height first measured,
  // so the items are laid out again when it changes.
  if (tree->laidOutRowHeight != rowHeight_) {
    tree->laidOutRowHeight = rowHeight_;
    tree->doItemsLayout();
  }
  tree->viewport()->update();
}

// --- Separators, disclosure triangles, up-down arrows ---

void SimpleControl::SetValue(bool v) {
  // Repaints before firing, so a handler sees the new value drawn.
  if (value_ == v) return;
  value_ = v;
  Repaint();
  Event_Action();
}

void SimpleControl::SetProperty(const LayoutEntry& e) {
  switch (e.prop) {
    case Prop::Value: value_ = e.boolean(); break;
    case Prop::Facing: facing_ = e.integer; break;
    default: Control::SetProperty(e);
  }
}

// A press on a disclosure triangle flips it and returns false without calling the bound mouseDown
// handler; other kinds go to the base.
bool SimpleControl::Event_MouseDown(int x, int y) {
  if (Kind() == ControlKind::DisclosureTriangle) {
    SetValue(!value_);
    return false;
  }
  return Control::Event_MouseDown(x, y);
}

// Antialiasing is turned on for these shapes and set off again before returning.
void SimpleControl::Paint(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QRect r(0, 0, Width(), Height());
  switch (Kind()) {
    case ControlKind::Separator:
      painter.setPen(QColor(160, 160, 160));
      if (Width() >= Height()) painter.drawLine(0, Height() / 2, Width(), Height() / 2);
      else painter.drawLine(Width() / 2, 0, Width() / 2, Height());
      break;
    case ControlKind::DisclosureTriangle: {
      painter.setBrush(QColor(90, 90, 90));
      painter.setPen(Qt::NoPen);
      // s is the triangle's side, four pixels inside the box's smaller side. Example: 16 by 16
      // gives s = 12; open, it points down from (2,4) and (14,4) to (8,14); closed, it points
      // right from (4,2) and (4,14) to (14,8).
      const int s = std::min(Width(), Height()) - 4;
      QPolygon tri;
      if (value_) tri << QPoint(2, 4) << QPoint(2 + s, 4) << QPoint(2 + s / 2, 4 + s - 2);
      else tri << QPoint(4, 2) << QPoint(4, 2 + s) << QPoint(4 + s - 2, 2 + s / 2);
      painter.drawPolygon(tri);
      break;
    }
    case ControlKind::UpDownArrows: {
      // Two buttons, one above the other, each with its arrow.
      painter.setPen(QColor(150, 150, 150));
      painter.setBrush(QColor(245, 245, 245));
      // Moving the edges in by half a pixel puts the one-pixel border on pixel centres, so it is
      // drawn sharp.
      painter.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
      painter.drawLine(QPointF(1, Height() / 2.0), QPointF(Width() - 1, Height() / 2.0));
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(70, 70, 70));
      // The arrows' half-width is half the width less 3, never under 2, each centred in its half:
      // 13 pixels wide gives 3.5.
      const double cx = Width() / 2.0, half = std::max(2.0, Width() / 2.0 - 3);
      const double upY = Height() / 4.0, downY = Height() * 3 / 4.0;
      painter.drawPolygon(QPolygonF{QPointF(cx - half, upY + half / 2), QPointF(cx + half, upY + half / 2),
                                    QPointF(cx, upY - half / 2)});
      painter.drawPolygon(QPolygonF{QPointF(cx - half, downY - half / 2),
                                    QPointF(cx + half, downY - half / 2), QPointF(cx, downY + half / 2)});
      break;
    }
    default:
      painter.setPen(QColor(90, 90, 90));
      painter.drawRect(r.adjusted(0, 0, -1, -1));
      break;
  }
  painter.setRenderHint(QPainter::Antialiasing, false);
}

// --- Timer ---

Timer::~Timer() { Disarm(); }

// Mode 0 is off; any other mode restarts the timer from now.
void Timer::SetMode(int mode) {
  mode_ = mode;
  Disarm();
  if (mode_ != 0) Arm();
}

void Timer::SetPeriod(int ms) {
  // The period is at least 1 ms; a running timer restarts with the new one.
  period_ = std::max(1, ms);
  if (mode_ != 0) {
    Disarm();
    Arm();
  }
}

void Timer::Reset() {
  Disarm();
  if (mode_ != 0) Arm();
}

void Timer::Arm() {
  std::weak_ptr<Control> weak = weak_from_this();
  // The clock gets mode_ == 2 as its second argument: true for mode 2, false for mode 1, which
  // Elapsed turns off after its one firing.
  timerId_ = clock().Start(period_, mode_ == 2, [weak] {
    Fire<Timer>(weak, [](Timer& t) { t.Elapsed(); });
  });
}

// An id of 0 means no timer is running.
void Timer::Disarm() {
  if (timerId_ == 0) return;
  // At program end the clock may already be gone.
  if (auto& c = services().clock) c->Stop(timerId_);
  timerId_ = 0;
}

// A mode-1 timer turns itself off before its handlers run, so a handler that sets a mode again
// starts a new one; its id is dropped without Stop.
void Timer::Elapsed() {
  if (mode_ == 1) {
    mode_ = 0;
    timerId_ = 0;
  }
  if (onAction) onAction(*this);
  Event_Action();
}

// Entries go through the setters, so a record with a nonzero Mode starts the timer as it is
// applied.
void Timer::SetProperty(const LayoutEntry& e) {
  switch (e.prop) {
    case Prop::Mode: SetMode(e.integer); break;
    case Prop::Period: SetPeriod(e.integer); break;
    default: Control::SetProperty(e);
  }
}

}  // namespace fw
