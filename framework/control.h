#pragma once
// Controls: objects that keep their own properties and, while their window is on
// screen, drive what Qt shows. A control still held by other code after its window
// closed stays valid to act on and shows nothing.
//
// Labels, rectangles, lines and canvases are drawn by their window's content and hit by
// the window's own mouse tracking (window.cpp), so simulated input in tests takes the
// same path as a real click. Buttons, fields and lists are real Qt widgets.

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QMargins>
#include <QPalette>
#include <QRect>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "framework/color.h"
#include "framework/layout.h"
#include "framework/picture.h"
#include "framework/ref.h"

class QPainter;


namespace fw {

class Window;
class Control;

// Handlers a window binds to the events of its controls (a control class that handles
// an event itself overrides the Event_ method instead).
struct ControlHandlers {
  std::function<void(Control&)> open;
  std::function<bool(Control&, int x, int y)> mouseDown;
  std::function<void(Control&, int x, int y)> mouseUp;
  std::function<void(Control&, int x, int y)> mouseDrag;
  std::function<void(Control&)> mouseEnter;
  std::function<void(Control&)> mouseExit;
  std::function<void(Control&)> action;
  std::function<void(Control&, QPainter&)> paint;
};

class Control : public std::enable_shared_from_this<Control> {
 public:
  explicit Control(ControlKind kind) : kind_(kind) {}
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind Kind() const { return kind_; }

  const QString& Name() const { return name_; }
  void SetName(const QString& name) { name_ = name; }
  int32_t Index() const { return index_; }
  void SetIndex(int32_t index) { index_ = index; }

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v);
  void SetTop(int v);
  void SetWidth(int v);
  void SetHeight(int v);
  bool Contains(int x, int y) const {
    return x >= left_ && y >= top_ && x < left_ + width_ && y < top_ + height_;
  }

  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  // Visible, and on the selected page of every tab panel it lies on (through its
  // InitialParent chain): what the window draws and what takes the mouse.
  bool Shown() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  const QString& HelpTag() const { return helpTag_; }
  void SetHelpTag(const QString& v) { helpTag_ = v; }
  int TabIndex() const { return tabIndex_; }
  int TabPanelIndex() const { return tabPanelIndex_; }
  const QString& InitialParent() const { return initialParent_; }

  // The window the control belongs to; nil once the window is gone.
  Ref<Window> window() const;

  // Applies one entry of a layout record, as an assignment to that property would.
  // Throws LayoutError for a property this kind of control does not have.
  virtual void SetProperty(const LayoutEntry& e);
  void ApplyRecord(LayoutRecord record);

  // Events. The defaults call the handlers the window bound, if any.
  virtual void Event_Open();
  virtual bool Event_MouseDown(int x, int y);
  virtual void Event_MouseUp(int x, int y);
  virtual void Event_MouseDrag(int x, int y);
  virtual void Event_MouseEnter();
  virtual void Event_MouseExit();
  virtual void Event_Action();
  // The pointer moving over the control without a button held (control coordinates).
  virtual void Event_MouseMove(int x, int y) {}
  // The control's window is closing.
  virtual void Event_Close() {}
  ControlHandlers handlers;

  // Whether the control keeps its distance to that edge of a resizable window.
  bool LockLeft() const { return lockLeft_; }
  bool LockTop() const { return lockTop_; }
  bool LockRight() const { return lockRight_; }
  bool LockBottom() const { return lockBottom_; }
  // The window's content grew by dw, dh (negative: shrank): a control locked to both
  // opposite edges stretches, one locked to the right or bottom edge alone moves along.
  virtual void FollowWindowResize(int dw, int dh);

  // The pointer's shape while it is over the window's content; nothing for the default.
  void SetMouseCursor(std::optional<Qt::CursorShape> shape);

  // Whether the window's mouse tracking delivers presses and hovering to this control
  // (drawn controls do; native widgets get their own events from Qt).
  virtual bool TakesMouse() const { return false; }
  // Whether a point of the control's box (control coordinates) is the control's to the
  // pointer; where it is not, the pointer reaches what lies under it. The whole box by
  // default.
  virtual bool Hits(int x, int y) const { return true; }
  // Contains and Hits, for a point in window coordinates.
  bool Under(int x, int y) const { return Contains(x, y) && Hits(x - left_, y - top_); }
  // Drawn controls paint themselves into their window's content, at their own origin.
  virtual bool IsDrawn() const { return false; }
  // Paints at the control's origin, nothing outside DrawnBounds (the window clips it there).
  virtual void Paint(QPainter& painter) {}
  // The part of the window's content (window coordinates) that Paint may cover: the
  // control's box by default. A change repaints only this, where it was and where it is.
  virtual QRect DrawnBounds() const { return QRect(left_, top_, width_, height_); }

  // The Qt side. Called by the window when it goes on screen and when it is gone.
  void Attach(Window& window, QWidget* content);
  void Detach();
  QWidget* widget() const { return widget_; }

 protected:
  // Native controls make their widget here; drawn ones make none.
  virtual QWidget* CreateWidget(QWidget* parent) { return nullptr; }
  // Pushes every property into the widget (after creation).
  virtual void SyncWidget();
  // Where the widget goes in the window's content: the control's own box by default.
  virtual QRect WidgetGeometry() const { return QRect(left_, top_, width_, height_); }
  // Asks the window to repaint this control's area.
  void Repaint();
  Window* owner() const { return owner_.lock().get(); }

 private:
  friend class Window;
  void SetOwner(const std::shared_ptr<Window>& w) { owner_ = w; }
  void SyncGeometry();

  ControlKind kind_;
  QString name_;
  int32_t index_ = kNoIndex;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  bool lockLeft_ = false, lockTop_ = false, lockRight_ = false, lockBottom_ = false;
  QString helpTag_;
  int tabIndex_ = 0;
  int tabPanelIndex_ = 0;
  QString initialParent_;
  std::weak_ptr<Window> owner_;
  QPointer<QWidget> widget_;
  // What the control covers on screen, or will once the repaints asked for are done
  // (window coordinates; empty when not drawn); unknown after a change off screen, until
  // the window is drawn whole again.
  std::optional<QRect> onScreen_;
};

enum class TextAlign { Left = 0, Center = 1, Right = 2 };

// The program's text colours were chosen for light panels. Text drawn on the desktop
// theme's own background (a window without a back colour, a list's unpainted rows) keeps
// its colour where that stands out from the theme's, and takes the theme's text colour
// for that background where it would not: black on a dark theme's panel.
QColor ReadableOnTheme(const QColor& text, QPalette::ColorRole background);

// A static-text label.
class StaticText : public Control {
 public:
  StaticText() : Control(ControlKind::StaticText) {}

  const QString& Text() const { return text_; }
  void SetText(const QString& t);
  Color TextColor() const { return textColor_; }
  void SetTextColor(Color c);
  bool Bold() const { return bold_; }
  void SetBold(bool v);
  bool Italic() const { return italic_; }
  void SetItalic(bool v);
  bool Underline() const { return underline_; }
  void SetUnderline(bool v);
  const QString& TextFont() const { return textFont_; }
  void SetTextFont(const QString& f);
  double TextSize() const { return textSize_; }
  void SetTextSize(double size);
  TextAlign Alignment() const { return align_; }
  void SetTextAlign(TextAlign a);
  bool Multiline() const { return multiline_; }
  void SetMultiline(bool v);
  // Text stands at the top of its box unless centred between its top and bottom, as a
  // label over a highlight that fills the middle of its box must be.
  bool VerticallyCentred() const { return verticallyCentred_; }
  void SetVerticallyCentred(bool v);
  // A label that shrinks to fit draws a text too wide for its box (a name longer in one
  // language than the design allowed for) in a narrower face, then a size or two smaller,
  // down to a readable size; it also takes the squeezes it is asked for (a name that runs
  // into another's).
  bool ShrinksToFit() const { return shrinksToFit_; }
  void SetShrinksToFit(bool v);
  // A label in a box that cuts off whatever runs past it (the question in its grey box)
  // gives way in the same steps, but within its own width, with no room to spare.
  bool KeepsToItsBox() const { return keepsToItsBox_; }
  void SetKeepsToItsBox(bool v);
  int Squeezed() const { return squeezed_; }
  void SetSqueezed(int step);
  // How a text gives way, step by step: the face's width in percent and the pixels less
  // than the design's size. A narrower face keeps the letters' height, which small type
  // needs most; Latin and Cyrillic take the face's condensed cut, Chinese and Japanese
  // (whose fonts have none) are drawn narrower, as their typesetters condense them.
  struct Squeeze {
    int width;
    int smaller;
  };
  static constexpr Squeeze kSqueezes[] = {{100, 0}, {87, 0}, {87, 1}, {87, 2}, {87, 3}, {80, 4}};
  // Up to this step for the box alone, up to the most when asked, the last only for a
  // name that can give way in no other way (one held at its place), and never below the
  // readable size (pixels).
  static constexpr int kFitSqueezed = 3;
  static constexpr int kMostSqueezed = 4;
  static constexpr int kLastSqueezed = int(std::size(kSqueezes)) - 1;
  static constexpr int kReadableSize = 9;
  // How far the text is moved along its box from where its alignment sets it, in pixels
  // (a name moved off another, or onto its place's land): never out of its box unless it
  // still covers the middle of it, nor past the window's edges.
  int Moved() const { return moved_; }
  void SetMoved(int dx);
  // How far the text is moved down from where its box sets it, up where negative, in
  // pixels (a name moved off one above or below it, a pixel or two).
  int Lowered() const { return lowered_; }
  void SetLowered(int dy);

  void SetProperty(const LayoutEntry& e) override;
  bool TakesMouse() const override { return true; }
  bool IsDrawn() const override { return true; }
  void Paint(QPainter& painter) override;
  QFont Font() const;
  // The colour the text is drawn in: its own, or the theme's text colour where the label
  // stands on the theme's panel and its own would not show there.
  QColor DrawnTextColor() const;
  // Whether a point (control coordinates) lies on the text as drawn, for labels that give
  // the rest of their box to what lies under them. A label without text to draw (a
  // hot-spot) has its whole box.
  bool OnText(int x, int y) const;
  // The box the text covers as drawn, in window coordinates; empty without text.
  QRect TextBounds() const;
  // The box and the text, its letters' ink as well where they reach past their advance.
  QRect DrawnBounds() const override;
  // The text's lines as drawn (a multiline label's text broken between words to fit its
  // width; Qt's own breaking would part a Chinese or Japanese name anywhere) and the font
  // they are drawn in.
  QStringList Lines() const;
  QFont DrawnFont() const { return Settled().font; }
  // The boxes of the text's lines as drawn, each as tight as its letters, in window
  // coordinates; as they would be in another squeeze, or in a squeeze and moved so (see
  // Moved and Lowered), the label left as it is; and those that the design's own text (its
  // layout record's) has.
  std::vector<QRect> InkLines() const { return InkOf(Settled()); }
  std::vector<QRect> InkLines(int squeezed) const;
  std::vector<QRect> InkLines(int squeezed, int moved, int lowered) const;
  std::vector<QRect> DesignInkLines() const;
  const QString& DesignText() const { return designText_; }
  // The text's ink pixel by pixel, painted alone: how much of each pixel its letters
  // cover, in the alpha of an image whose top left pixel lies at `topLeft` (window
  // coordinates); as drawn in a squeeze, or another text as the label would draw it
  // unsqueezed and unmoved (its name in another language).
  QImage InkPixels(int squeezed, QPoint& topLeft) const;
  QImage InkPixelsOf(const QString& text, QPoint& topLeft) const;
  // The boxes of the lines of another text as the label would draw it, unsqueezed and
  // unmoved.
  std::vector<QRect> InkLinesOf(const QString& text) const;

 protected:
  // The text has changed, for a label that lays itself out by its text.
  virtual void TextChanged() {}

 private:
  QString text_;
  Color textColor_{};
  bool bold_ = false, italic_ = false, underline_ = false;
  bool multiline_ = false;
  bool verticallyCentred_ = false;
  bool shrinksToFit_ = false;
  bool keepsToItsBox_ = false;
  int squeezed_ = 0;
  int moved_ = 0;
  int lowered_ = 0;
  // The text of the layout record. A name of one paragraph takes as many lines, evened
  // out, as the design set its own text in by hand.
  QString designText_;
  int designLines_ = 1;
  QString textFont_ = "System";
  double textSize_ = 0;
  TextAlign align_ = TextAlign::Left;

  // A text set for drawing: its font and its lines, each with the left end of its
  // baseline (control coordinates), its width as drawn and its letters' boxes from there
  // (where they leave ink that shows, shade at all and touch at all).
  struct Line {
    QString text;
    QPoint origin;
    int width;
    QRect ink, shade, fringe;
  };
  struct Setting {
    QFont font;
    qreal narrowed = 1;      // how much narrower than the font's the letters are drawn
    int designSpacing = 0;   // the line spacing at the design's size
    std::vector<Line> lines;
    std::vector<QRect> ink;  // each line's letters' box, control coordinates
  };
  Setting Set(const QString& text, int squeezed, int moved, int lowered) const;
  // The lines of a text set (their texts, widths and letters, in its font) where they
  // stand, moved: measured once, when the text is set, and placed again on every move.
  Setting Placed(const Setting& laidOut, int moved, int lowered) const;
  std::vector<QRect> InkOf(const Setting& setting) const;
  QImage PixelsOf(const Setting& setting, QPoint& topLeft) const;
  static void DrawLines(QPainter& painter, const Setting& setting);
  // The label's own text and the design's, set, each worked out again only when what it
  // depends on changes (every paint and every pointer move over the label asks).
  struct SettingKey {
    QString text, family;
    int left, width, height, windowWidth, language, designLines, squeezed, moved, lowered;
    double size;
    bool bold, italic, underline, multiline, centred, shrinks, keeps;
    TextAlign align;
    bool operator==(const SettingKey&) const = default;
  };
  using SettingCache = std::optional<std::pair<SettingKey, Setting>>;
  const Setting& Settled(const QString& text, int squeezed, int moved, int lowered,
                         SettingCache& cache) const;
  // One per size asked for: the sizes tried while names are kept apart stay at hand.
  const Setting& Settled() const {
    return Settled(text_, squeezed_, moved_, lowered_, settings_[size_t(squeezed_)]);
  }
  mutable std::array<SettingCache, kLastSqueezed + 1> settings_;
  mutable SettingCache designSetting_;
  mutable SettingCache otherSetting_;
};

// A rounded rectangle.
class RoundRectangle : public Control {
 public:
  RoundRectangle() : Control(ControlKind::RoundRectangle) {}
  Color FillColor() const { return fill_; }
  void SetFillColor(Color c);
  Color BorderColor() const { return border_; }
  void SetBorderColor(Color c);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int w);
  void SetOval(int w, int h);
  // Stretches the rectangle from its laid-out box so that it reaches `margins` past every
  // side of `area` (window coordinates), never past the window's edges: a highlight
  // behind a name longer in one language than the design allowed for. An area inside the
  // laid-out box brings the box back.
  void GrowToCover(const QRect& area, const QMargins& margins);

  void SetProperty(const LayoutEntry& e) override;
  bool TakesMouse() const override { return true; }
  bool IsDrawn() const override { return true; }
  void Paint(QPainter& painter) override;

 private:
  std::optional<QRect> laidOut_;  // the box before any growing
  Color fill_{255, 255, 255};
  Color border_{};
  int borderWidth_ = 1;
  int ovalWidth_ = 8, ovalHeight_ = 8;
};

// A straight line between two points in window coordinates.
class Line : public Control {
 public:
  Line() : Control(ControlKind::Line) {}
  int X1() const { return x1_; }
  int Y1() const { return y1_; }
  int X2() const { return x2_; }
  int Y2() const { return y2_; }
  void SetPoints(int x1, int y1, int x2, int y2);
  Color LineColor() const { return color_; }
  void SetLineColor(Color c);
  int BorderWidth() const { return width_; }

  void SetProperty(const LayoutEntry& e) override;
  bool IsDrawn() const override { return true; }
  void Paint(QPainter& painter) override;

 private:
  void FitBounds();
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  Color color_{};
  int width_ = 1;
};

// A canvas: a backdrop picture and whatever its paint handler draws.
class Canvas : public Control {
 public:
  Canvas() : Control(ControlKind::Canvas) {}
  Ref<Picture> Backdrop() const { return backdrop_; }
  void SetBackdrop(Ref<Picture> p);
  void Invalidate() { Repaint(); }
  // The box and the backdrop, which may be larger.
  QRect DrawnBounds() const override;

  void SetProperty(const LayoutEntry& e) override;
  bool TakesMouse() const override { return true; }
  bool IsDrawn() const override { return true; }
  void Paint(QPainter& painter) override;

 private:
  Ref<Picture> backdrop_;
};

// Whether the press being handled is a contextual click (the right button).
bool IsContextualClick();
namespace detail {
void SetContextualClick(bool contextual);
}

// Makes the control of a record's kind with the framework's own class for it.
std::shared_ptr<Control> MakeStandardControl(ControlKind kind);

// The font a record names, at a pixel size: "System" and "Default" are the application
// font, other families are looked up with a fallback.
QFont ResolveFont(const QString& family, double pixelSize, bool bold, bool italic,
                  bool underline);

}  // namespace fw
