#include "framework/control.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/controls.h"
#include "framework/dispatch.h"
#include "framework/text_lines.h"
#include "framework/window.h"

namespace fw {

namespace {

// Relative luminance and contrast ratio as the web's accessibility guidelines reckon
// them; 3 to 1 is their least for large text and for the parts of a control.
double Luminance(const QColor& c) {
  auto channel = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
         0.0722 * channel(c.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double kLeastContrast = 3.0;

}  // namespace

QColor ReadableOnTheme(const QColor& text, QPalette::ColorRole background) {
  const QPalette palette = QGuiApplication::palette();
  if (Contrast(text, palette.color(background)) >= kLeastContrast) return text;
  const QPalette::ColorRole foreground = background == QPalette::Base     ? QPalette::Text
                                         : background == QPalette::Button ? QPalette::ButtonText
                                                                          : QPalette::WindowText;
  return palette.color(foreground);
}

Control::~Control() { Detach(); }

Ref<Window> Control::window() const { return Ref<Window>(owner_.lock()); }

void Control::SetLeft(int v) {
  if (left_ == v) return;
  Repaint();
  left_ = v;
  SyncGeometry();
}
void Control::SetTop(int v) {
  if (top_ == v) return;
  Repaint();
  top_ = v;
  SyncGeometry();
}
void Control::SetWidth(int v) {
  if (width_ == v) return;
  Repaint();
  width_ = v;
  SyncGeometry();
}
void Control::SetHeight(int v) {
  if (height_ == v) return;
  Repaint();
  height_ = v;
  SyncGeometry();
}

void Control::SetVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  if (widget_) widget_->setVisible(Shown());
  Repaint();
  // The controls inside it show or hide with it.
  if (auto w = owner_.lock()) w->ContainerShownOrHidden(*this);
}

bool Control::Shown() const {
  if (!visible_) return false;
  auto w = owner_.lock();
  if (!w) return true;
  const Control* c = this;
  // A short chain: group box on a tab panel; the bound only guards a record naming itself.
  for (int depth = 0; depth < 8 && !c->initialParent_.isEmpty(); ++depth) {
    auto parent = w->Find(c->initialParent_);
    if (!parent) break;
    // A control inside a hidden one (the question label in its box) is hidden with it.
    if (!parent->Visible()) return false;
    if (auto* panel = dynamic_cast<const TabPanel*>(parent.get());
        panel && c->tabPanelIndex_ > 0 && c->tabPanelIndex_ != panel->Value() + 1)
      return false;
    c = parent.get();
  }
  return true;
}

void Control::SetMouseCursor(std::optional<Qt::CursorShape> shape) {
  auto w = owner_.lock();
  if (!w || !w->widget()) return;
  QWidget* content = w->widget()->centralWidget();
  if (!content) return;
  if (shape) content->setCursor(*shape);
  else content->unsetCursor();
}

void Control::SetEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  if (widget_) widget_->setEnabled(v);
  Repaint();
}

void Control::SyncGeometry() {
  if (widget_ && kind_ != ControlKind::Toolbar) widget_->setGeometry(WidgetGeometry());
  Repaint();
}

void Control::Repaint() {
  if (!IsDrawn()) return;
  if (auto w = owner_.lock()) w->ControlChanged(*this, true);
}

void Control::SetProperty(const LayoutEntry& e) {
  switch (e.prop) {
    case Prop::Name: name_ = QString::fromUtf8(e.text.data(), qsizetype(e.text.size())); break;
    case Prop::Index: index_ = e.integer; break;
    case Prop::Left: SetLeft(e.integer); break;
    case Prop::Top: SetTop(e.integer); break;
    case Prop::Width: SetWidth(e.integer); break;
    case Prop::Height: SetHeight(e.integer); break;
    case Prop::Visible: SetVisible(e.boolean()); break;
    case Prop::Enabled: SetEnabled(e.boolean()); break;
    case Prop::HelpTag:
      helpTag_ = QString::fromUtf8(e.text.data(), qsizetype(e.text.size()));
      break;
    case Prop::TabIndex: tabIndex_ = e.integer; break;
    case Prop::TabPanelIndex: tabPanelIndex_ = e.integer; break;
    case Prop::InitialParent:
      initialParent_ = QString::fromUtf8(e.text.data(), qsizetype(e.text.size()));
      break;
    case Prop::LockLeft: lockLeft_ = e.boolean(); break;
    case Prop::LockTop: lockTop_ = e.boolean(); break;
    case Prop::LockRight: lockRight_ = e.boolean(); break;
    case Prop::LockBottom: lockBottom_ = e.boolean(); break;
    // Properties with no effect on this platform.
    case Prop::TabStop: case Prop::AutoDeactivate: case Prop::DataSource:
    case Prop::DataField: case Prop::UseFocusRing: case Prop::AcceptFocus:
    case Prop::AcceptTabs: case Prop::EraseBackground: case Prop::DoubleBuffer:
      break;
    default:
      throw LayoutError("layout record: property " + std::string(PropName(e.prop)) +
                        " does not apply to this control");
  }
}

void Control::FollowWindowResize(int dw, int dh) {
  if (lockLeft_ && lockRight_) SetWidth(std::max(0, width_ + dw));
  else if (lockRight_) SetLeft(left_ + dw);
  if (lockTop_ && lockBottom_) SetHeight(std::max(0, height_ + dh));
  else if (lockBottom_) SetTop(top_ + dh);
}

void Control::ApplyRecord(LayoutRecord record) {
  for (const auto& e : record) {
    if (e.type != TypeOf(e.prop, kind_))
      throw LayoutError("layout record: wrong value type for " + std::string(PropName(e.prop)));
    SetProperty(e);
  }
}

void Control::Event_Open() {
  if (handlers.open) handlers.open(*this);
}
bool Control::Event_MouseDown(int x, int y) {
  return handlers.mouseDown ? handlers.mouseDown(*this, x, y) : false;
}
void Control::Event_MouseUp(int x, int y) {
  if (handlers.mouseUp) handlers.mouseUp(*this, x, y);
}
void Control::Event_MouseDrag(int x, int y) {
  if (handlers.mouseDrag) handlers.mouseDrag(*this, x, y);
}
void Control::Event_MouseEnter() {
  if (handlers.mouseEnter) handlers.mouseEnter(*this);
}
void Control::Event_MouseExit() {
  if (handlers.mouseExit) handlers.mouseExit(*this);
}
void Control::Event_Action() {
  if (handlers.action) handlers.action(*this);
}

void Control::Attach(Window& window, QWidget* content) {
  if (widget_) return;
  QWidget* w = CreateWidget(content);
  if (!w) return;
  widget_ = w;
  if (kind_ != ControlKind::Toolbar) {
    w->setGeometry(WidgetGeometry());
    w->setVisible(Shown());
    w->setEnabled(enabled_);
    if (!helpTag_.trimmed().isEmpty()) w->setToolTip(helpTag_);
  }
  SyncWidget();
}

void Control::Detach() {
  if (widget_) {
    QWidget* w = widget_;
    widget_ = nullptr;
    w->deleteLater();
  }
}

void Control::SyncWidget() {}

// --- Fonts ---

namespace {
// A sans-serif of similar width stands in for fonts not installed here, with the CJK
// fonts for the other scripts: the Chinese shapes first while Chinese is the language.
QStringList WithFallbacks(const QString& family, bool chinese) {
  QStringList families{family, "DejaVu Sans"};
  if (chinese) families << "Noto Sans CJK SC" << "Noto Sans CJK JP";
  else families << "Noto Sans CJK JP" << "Noto Sans CJK SC";
  return families;
}
}  // namespace

QFont ResolveFont(const QString& family, double pixelSize, bool bold, bool italic,
                  bool underline) {
  QFont font = QGuiApplication::font();
  const bool chinese = QLocale().language() == QLocale::Chinese;
  const QString f = family.trimmed();
  if (!f.isEmpty() && f.compare("System", Qt::CaseInsensitive) != 0 &&
      f.compare("Default", Qt::CaseInsensitive) != 0 &&
      f.compare("SmallSystem", Qt::CaseInsensitive) != 0) {
    // "Lucida Grande" and its like are not installed here: a sans-serif of similar
    // width stands in, with the CJK fonts as fallback for the other scripts.
    font.setFamilies(WithFallbacks(f, chinese));
  } else {
    font.setFamilies(WithFallbacks(font.family(), chinese));
  }
  // Qt keeps one font engine for a font asked for, made with the fallback families of the
  // first asking: Chinese names, their fallbacks in another order, would be drawn in the
  // Japanese shapes (and measured so) once Japanese had been shown. Asked for as a
  // proportional font (which every one it finds is), the Chinese order has engines of
  // its own, and a language's names look the same whatever language came before.
  if (chinese) font.setFixedPitch(false);
  if (pixelSize > 0) font.setPixelSize(qMax(1, qRound(pixelSize)));
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  return font;
}

// --- StaticText ---

void StaticText::SetText(const QString& t) {
  if (text_ == t) return;
  text_ = t;
  Repaint();
  TextChanged();
}
void StaticText::SetTextColor(Color c) {
  if (textColor_ == c) return;
  textColor_ = c;
  Repaint();
}
void StaticText::SetBold(bool v) {
  if (bold_ == v) return;
  bold_ = v;
  Repaint();
}
void StaticText::SetItalic(bool v) {
  if (italic_ == v) return;
  italic_ = v;
  Repaint();
}
void StaticText::SetUnderline(bool v) {
  if (underline_ == v) return;
  underline_ = v;
  Repaint();
}
void StaticText::SetTextFont(const QString& f) {
  textFont_ = f;
  Repaint();
}
void StaticText::SetTextSize(double size) {
  textSize_ = size;
  Repaint();
}
void StaticText::SetTextAlign(TextAlign a) {
  align_ = a;
  Repaint();
}
void StaticText::SetMultiline(bool v) {
  multiline_ = v;
  Repaint();
}

void StaticText::SetVerticallyCentred(bool v) {
  verticallyCentred_ = v;
  Repaint();
}

void StaticText::SetShrinksToFit(bool v) {
  shrinksToFit_ = v;
  Repaint();
}

void StaticText::SetKeepsToItsBox(bool v) {
  keepsToItsBox_ = v;
  Repaint();
}

void StaticText::SetSqueezed(int step) {
  step = std::clamp(step, 0, kLastSqueezed);
  if (squeezed_ == step) return;
  squeezed_ = step;
  Repaint();
}

void StaticText::SetMoved(int dx) {
  if (moved_ == dx) return;
  moved_ = dx;
  Repaint();
}

void StaticText::SetLowered(int dy) {
  if (lowered_ == dy) return;
  lowered_ = dy;
  Repaint();
}

void StaticText::SetProperty(const LayoutEntry& e) {
  switch (e.prop) {
    case Prop::Text:
      SetText(QString::fromUtf8(e.text.data(), qsizetype(e.text.size())));
      designText_ = text_;
      designLines_ = int(text_.count(QChar('\r')) + 1);
      break;
    case Prop::TextColor: SetTextColor(e.colour); break;
    case Prop::TextFont:
      SetTextFont(QString::fromUtf8(e.text.data(), qsizetype(e.text.size())));
      break;
    case Prop::TextAlign: SetTextAlign(static_cast<TextAlign>(std::clamp(e.integer, 0, 2))); break;
    case Prop::Bold: SetBold(e.boolean()); break;
    case Prop::Italic: SetItalic(e.boolean()); break;
    case Prop::Underline: SetUnderline(e.boolean()); break;
    case Prop::Multiline: SetMultiline(e.boolean()); break;
    case Prop::Selectable: case Prop::Transparent: break;
    default: Control::SetProperty(e);
  }
}

QFont StaticText::Font() const {
  return ResolveFont(textFont_, textSize_ > 0 ? textSize_ : 13, bold_, italic_, underline_);
}

namespace {

// A line's letters as drawn, from its baseline's left end: the box where they leave ink
// that shows (the font's own measure misses a slanted face's lean and the fallback fonts'
// glyphs), and the box of every pixel they shade at all, their faintest fringe included.
// A pixel they cover no more than an eighth of stays clear to the eye.
struct LineInk {
  QRect ink, shade, fringe;  // covered more than 96 of 255, more than 32, at all
};

LineInk DrawnInkOfLine(const QFont& font, qreal narrowed, const QString& line) {
  const QFontMetrics metrics(font);
  const QRect around = metrics.boundingRect(line).adjusted(-metrics.height(), -2,
                                                            metrics.height(), 2);
  QImage ink(around.size(), QImage::Format_ARGB32_Premultiplied);
  ink.fill(Qt::transparent);
  {
    QPainter painter(&ink);
    painter.translate(-around.left(), -around.top());
    painter.scale(narrowed, 1);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(0, 0), line);
  }
  constexpr int kAbove[3] = {96, 32, 0};
  int left[3], right[3], top[3], bottom[3];
  for (int k = 0; k < 3; ++k) {
    left[k] = top[k] = std::numeric_limits<int>::max();
    right[k] = bottom[k] = -1;
  }
  for (int y = 0; y < ink.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
    for (int x = 0; x < ink.width(); ++x) {
      const int alpha = qAlpha(row[x]);
      for (int k = 2; k >= 0; --k)  // the faintest first: what is ink is shade and fringe
        if (alpha > kAbove[k]) {
          left[k] = std::min(left[k], x);
          right[k] = std::max(right[k], x);
          top[k] = std::min(top[k], y);
          bottom[k] = std::max(bottom[k], y);
        } else {
          break;
        }
    }
  }
  if (right[0] < 0) return {};
  auto box = [&](int k) {
    return QRect(QPoint(left[k], top[k]), QPoint(right[k], bottom[k])).translated(around.topLeft());
  };
  return {box(0), box(1), box(2)};
}

// The same, remembered: names are set again and again while they are kept apart, in
// every squeeze, and on every language switch.
LineInk InkOfLine(const QFont& font, qreal narrowed, const QString& line) {
  static QHash<QString, LineInk> known;
  // The key names the fallbacks too: the shapes of a Chinese or a Japanese name depend on
  // their order.
  const QString key = font.key() + QChar(0) + font.families().join(QChar(',')) + QChar(0) +
                      QString::number(narrowed) + QChar(0) + line;
  if (const auto found = known.constFind(key); found != known.constEnd()) return *found;
  if (known.size() > 4096) known.clear();  // a bound; the names in use come back at once
  return *known.insert(key, DrawnInkOfLine(font, narrowed, line));
}

}  // namespace

StaticText::Setting StaticText::Set(const QString& original, int squeezed, int moved,
                                     int lowered) const {
  QString text = original;
  text.replace(QChar('\r'), multiline_ ? QChar('\n') : QChar(' '));
  const bool cjk = HasCjkLetters(text);
  const QFont designFont = Font();
  const int design = designFont.pixelSize();
  QFont font = designFont;
  qreal narrowed = 1;
  // The design's boxes were drawn round a narrower font than ours: for a name that gives
  // way, a tenth more is room enough. A label kept to its box has its own width.
  const bool givesWay = shrinksToFit_ || keepsToItsBox_;
  const int room = shrinksToFit_ && !keepsToItsBox_ ? Width() + Width() / 10 : Width();
  // The text in a squeeze: its font, how much narrower its letters are drawn, its lines.
  auto squeezeTo = [&](const Squeeze& squeeze) {
    font = designFont;
    font.setPixelSize(std::max(std::min(design, kReadableSize), design - squeeze.smaller));
    if (!cjk && squeeze.width != 100) font.setStretch(squeeze.width);
    narrowed = cjk ? squeeze.width / 100.0 : 1.0;
    // Letters drawn narrower take their lines as if the box were that much wider.
    return multiline_ ? BreakLines(text, QFontMetrics(font), int(room / narrowed), designLines_)
                      : QStringList{text};
  };
  auto widthOf = [&](const QFontMetrics& metrics, const QString& line) {
    return int(std::ceil(metrics.horizontalAdvance(line) * narrowed));
  };
  QStringList lines = squeezeTo(kSqueezes[0]);
  if (givesWay) {
    // As many lines as the box holds at the design's size; a name that needs more lines,
    // or a line wider than the room, gives way further.
    const int holds = std::max(1, (Height() + 2) / QFontMetrics(font).lineSpacing());
    // Up to kFitSqueezed for the box alone; as far as asked for, up to the most.
    const int most = std::max(kFitSqueezed, squeezed);
    auto fits = [&] {
      const QFontMetrics metrics(font);
      int widest = 0;
      for (const QString& line : lines) widest = std::max(widest, widthOf(metrics, line));
      return widest <= room && lines.size() <= holds;
    };
    bool fitted = false;
    for (int step = squeezed; step <= most && !fitted; ++step) {
      lines = squeezeTo(kSqueezes[step]);
      fitted = fits();
    }
    // A box that cuts off what runs past it takes the text smaller still, down to the
    // readable size (a question naming a long place in a one-line box): a question cut
    // off is worse than a smaller one.
    const Squeeze& last = kSqueezes[most];
    for (int smaller = last.smaller + 1; keepsToItsBox_ && !fitted && design - smaller >= kReadableSize;
         ++smaller) {
      lines = squeezeTo({last.width, smaller});
      fitted = fits();
    }
  }
  Setting laidOut{font, narrowed, QFontMetrics(designFont).lineSpacing(), {}, {}};
  const QFontMetrics metrics(font);
  for (const QString& line : lines) {
    const LineInk ink = InkOfLine(font, narrowed, line);
    laidOut.lines.push_back({line, {}, widthOf(metrics, line), ink.ink, ink.shade, ink.fringe});
  }
  return Placed(laidOut, moved, lowered);
}

StaticText::Setting StaticText::Placed(const Setting& laidOut, int moved, int lowered) const {
  const QFont& font = laidOut.font;
  const qreal narrowed = laidOut.narrowed;
  // Text drawn smaller keeps the middle of its lines where the design's size has it, so
  // that a capital's bullet stays on its city.
  const QFontMetrics metrics(font);
  const int count = int(laidOut.lines.size());
  const int height = count * metrics.height() + (count - 1) * metrics.leading();
  int top = lowered + (verticallyCentred_
                           ? (Height() - height) / 2
                           : (count * (laidOut.designSpacing - metrics.lineSpacing())) / 2);
  // Never clipped to the label's box: a name longer in one language than the design
  // allowed for, a name with one line more, or a font taller than the box shows whole.
  // Each line keeps the label's alignment: a line wider than the label runs over both
  // sides when centred, as on the design, but never past the window's edges, where it
  // would be cut off. The text covers the middle of its box, where the design put the
  // name, wherever its alignment alone would set it; it moves from there as far as asked,
  // within its box or still covering the box's middle.
  int widest = 0;
  for (const Line& line : laidOut.lines) widest = std::max(widest, line.width);
  const int fromLeft = align_ == TextAlign::Center ? (Width() - widest) / 2
                       : align_ == TextAlign::Right ? Width() - widest
                                                    : 0;
  const int overMiddle = std::clamp(fromLeft, Width() / 2 - widest, Width() / 2);
  moved = std::clamp(overMiddle + moved, std::min({0, Width() - widest, Width() / 2 - widest}),
                     std::max({0, Width() - widest, Width() / 2})) -
          fromLeft;
  Setting setting{font, narrowed, laidOut.designSpacing, {}, {}};
  for (const Line& laid : laidOut.lines) {
    const QString& line = laid.text;
    const int width = laid.width;
    int x = moved + (align_ == TextAlign::Center ? (Width() - width) / 2
                     : align_ == TextAlign::Right ? Width() - width
                                                  : 0);
    const LineInk ink{laid.ink, laid.shade, laid.fringe};
    if (auto w = window()) {
      // A box that reaches past the window's side, its text only just fitting it in the
      // design's narrower letters (Bergen's, on the left edge of the Norway map), keeps
      // its text inside the window as well; a box parked wholly outside stays out.
      const bool parked = Left() >= w->Width() || Left() + Width() <= 0;
      const bool pastSide = Left() + x < 0 || Left() + x + width > w->Width();
      if (width > Width() || moved != 0 || (pastSide && !parked)) {
        x = std::min(x, w->Width() - Left() - width);
        x = std::max(x, -Left());
      }
      // A line inside the window but for a stroke that reaches past its letter's advance
      // (an italic f, the last stroke of 市) moves in by those pixels, not to be cut: it
      // shades nothing past the edge. Where the design sets the box running past the
      // window's side, the line stands as close to it as that allows (Massachusetts on the
      // USA map); elsewhere it keeps a clear pixel from the edge: a name ending on the
      // window's last column ("イスラマバード市" on the Middle East in Japanese, pushed
      // there by its length) looks cut off.
      if (!ink.ink.isEmpty() && Left() + x >= 0 && Left() + x + width <= w->Width()) {
        const int right = w->Width() - Left() - x;  // past the window's right edge
        const int clearRight = Left() + Width() > w->Width() ? 0 : 1;
        x -= std::max({0, ink.ink.right() + 1 - right, ink.shade.right() + 1 + clearRight - right,
                       ink.fringe.right() + 1 - right});
        const int clearLeft = Left() < 0 ? 0 : 1;
        x += std::max({0, -(Left() + x + ink.ink.left()),
                       clearLeft - (Left() + x + ink.shade.left()),
                       -(Left() + x + ink.fringe.left())});
      }
    }
    const QPoint origin(x, top + metrics.ascent());
    setting.lines.push_back({line, origin, width, laid.ink, laid.shade, laid.fringe});
    if (!ink.ink.isEmpty()) setting.ink.push_back(ink.ink.translated(origin));
    top += metrics.lineSpacing();
  }
  return setting;
}

const StaticText::Setting& StaticText::Settled(const QString& text, int squeezed, int moved,
                                               int lowered, SettingCache& cache) const {
  const auto w = window();
  const SettingKey key{text,           textFont_,
                       Left(),         Width(),
                       Height(),       w ? w->Width() : 0,
                       int(QLocale().language()), designLines_,
                       squeezed,       moved,
                       lowered,        textSize_,
                       bold_,          italic_,
                       underline_,     multiline_,
                       verticallyCentred_, shrinksToFit_, keepsToItsBox_,
                       align_};
  if (cache && cache->first == key) return cache->second;
  // Moved, the text keeps its lines: only where they stand is worked out again.
  SettingKey unmoved = key;
  if (cache) {
    unmoved.moved = cache->first.moved;
    unmoved.lowered = cache->first.lowered;
  }
  if (cache && cache->first == unmoved)
    cache.emplace(key, Placed(cache->second, moved, lowered));
  else
    cache.emplace(key, Set(text, squeezed, moved, lowered));
  return cache->second;
}

QStringList StaticText::Lines() const {
  QStringList lines;
  for (const Line& line : Settled().lines) lines << line.text;
  return lines;
}

std::vector<QRect> StaticText::InkOf(const Setting& setting) const {
  std::vector<QRect> ink = setting.ink;
  for (QRect& r : ink) r.translate(Left(), Top());
  return ink;
}

std::vector<QRect> StaticText::InkLines(int squeezed) const {
  squeezed = std::clamp(squeezed, 0, kLastSqueezed);
  return InkOf(Settled(text_, squeezed, moved_, lowered_, settings_[size_t(squeezed)]));
}

std::vector<QRect> StaticText::InkLines(int squeezed, int moved, int lowered) const {
  squeezed = std::clamp(squeezed, 0, kLastSqueezed);
  // The squeeze's lines where they now stand, placed again: a move only tried neither
  // repaints the label nor takes the place of what it draws.
  return InkOf(Placed(Settled(text_, squeezed, moved_, lowered_, settings_[size_t(squeezed)]),
                      moved, lowered));
}

std::vector<QRect> StaticText::DesignInkLines() const {
  if (designText_.trimmed().isEmpty()) return {};
  return InkOf(Settled(designText_, 0, 0, 0, designSetting_));
}

void StaticText::DrawLines(QPainter& painter, const Setting& setting) {
  painter.setFont(setting.font);
  for (const Line& line : setting.lines) {
    if (setting.narrowed == 1) {
      painter.drawText(line.origin, line.text);
      continue;
    }
    painter.save();
    painter.translate(line.origin);
    painter.scale(setting.narrowed, 1);
    painter.drawText(QPoint(0, 0), line.text);
    painter.restore();
  }
}

void StaticText::Paint(QPainter& painter) {
  if (text_.isEmpty()) return;
  // A label parked wholly outside the window is never seen, however long its text.
  if (auto w = window(); w && (Left() >= w->Width() || Left() + Width() <= 0 ||
                               Top() >= w->Height() || Top() + Height() <= 0))
    return;
  painter.setPen(DrawnTextColor());
  DrawLines(painter, Settled());
}

QImage StaticText::PixelsOf(const Setting& setting, QPoint& topLeft) const {
  QRect around;
  for (const QRect& ink : setting.ink) around |= ink;
  // Room for the letters' faintest fringe round their ink.
  around.adjust(-3, -3, 3, 3);
  topLeft = around.topLeft() + QPoint(Left(), Top());
  if (setting.ink.empty()) return {};
  QImage image(around.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.translate(-around.topLeft());
  painter.setPen(Qt::black);
  DrawLines(painter, setting);
  return image;
}

QImage StaticText::InkPixels(int squeezed, QPoint& topLeft) const {
  squeezed = std::clamp(squeezed, 0, kLastSqueezed);
  return PixelsOf(Settled(text_, squeezed, moved_, lowered_, settings_[size_t(squeezed)]),
                  topLeft);
}

QImage StaticText::InkPixelsOf(const QString& text, QPoint& topLeft) const {
  return PixelsOf(Settled(text, 0, 0, 0, otherSetting_), topLeft);
}

std::vector<QRect> StaticText::InkLinesOf(const QString& text) const {
  return InkOf(Settled(text, 0, 0, 0, otherSetting_));
}

QColor StaticText::DrawnTextColor() const {
  const QColor own(textColor_.r, textColor_.g, textColor_.b);
  const auto w = window();
  return w && w->ShowsThemeUnder(QRect(Left(), Top(), Width(), Height()))
             ? ReadableOnTheme(own, QPalette::Window)
             : own;
}

bool StaticText::OnText(int x, int y) const {
  if (text_.trimmed().isEmpty()) return true;  // drawn without text: the whole box
  return TextBounds().contains(x + Left(), y + Top());
}

QRect StaticText::DrawnBounds() const {
  QRect drawn = Control::DrawnBounds();
  if (text_.isEmpty()) return drawn;
  const Setting& setting = Settled();
  const QFontMetrics metrics(setting.font);
  for (const Line& line : setting.lines)
    drawn |= QRect(line.origin.x() + Left(), line.origin.y() - metrics.ascent() + Top(),
                   std::max(line.width, 1), metrics.height());
  for (const QRect& ink : setting.ink) drawn |= ink.translated(Left(), Top());
  return drawn;
}

QRect StaticText::TextBounds() const {
  if (text_.trimmed().isEmpty()) return {};
  const Setting& setting = Settled();
  const QFontMetrics metrics(setting.font);
  QRect bounds;
  for (const Line& line : setting.lines)
    bounds |= QRect(line.origin.x(), line.origin.y() - metrics.ascent(), std::max(line.width, 1),
                    metrics.height());
  return bounds.translated(Left(), Top());
}

// --- RoundRectangle ---

void RoundRectangle::GrowToCover(const QRect& area, const QMargins& margins) {
  if (!laidOut_) laidOut_ = QRect(Left(), Top(), Width(), Height());
  QRect box = *laidOut_;
  if (!area.isEmpty()) box |= area.marginsAdded(margins);
  if (auto w = window()) box &= QRect(0, 0, w->Width(), w->Height()) | *laidOut_;
  SetLeft(box.left());
  SetTop(box.top());
  SetWidth(box.width());
  SetHeight(box.height());
}

void RoundRectangle::SetFillColor(Color c) {
  if (fill_ == c) return;
  fill_ = c;
  Repaint();
}
void RoundRectangle::SetBorderColor(Color c) {
  border_ = c;
  Repaint();
}
void RoundRectangle::SetBorderWidth(int w) {
  borderWidth_ = w;
  Repaint();
}
void RoundRectangle::SetOval(int w, int h) {
  ovalWidth_ = w;
  ovalHeight_ = h;
  Repaint();
}

void RoundRectangle::SetProperty(const LayoutEntry& e) {
  switch (e.prop) {
    case Prop::FillColor: SetFillColor(e.colour); break;
    case Prop::BorderColor: SetBorderColor(e.colour); break;
    case Prop::BorderWidth: SetBorderWidth(e.integer); break;
    case Prop::OvalWidth: SetOval(e.integer, ovalHeight_); break;
    case Prop::OvalHeight: SetOval(ovalWidth_, e.integer); break;
    default: Control::SetProperty(e);
  }
}

void RoundRectangle::Paint(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  const qreal inset = borderWidth_ > 0 ? borderWidth_ / 2.0 : 0;
  const QRectF r = QRectF(0, 0, Width(), Height()).adjusted(inset, inset, -inset, -inset);
  painter.setBrush(QColor(fill_.r, fill_.g, fill_.b));
  if (borderWidth_ > 0)
    painter.setPen(QPen(QColor(border_.r, border_.g, border_.b), borderWidth_));
  else
    painter.setPen(Qt::NoPen);
  painter.drawRoundedRect(r, ovalWidth_ / 2.0, ovalHeight_ / 2.0);
  painter.setRenderHint(QPainter::Antialiasing, false);
}

// --- Line ---

void Line::SetPoints(int x1, int y1, int x2, int y2) {
  Repaint();
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  FitBounds();
  Repaint();
}

void Line::FitBounds() {
  const int pad = width_;
  SetLeft(std::min(x1_, x2_) - pad);
  SetTop(std::min(y1_, y2_) - pad);
  SetWidth(std::abs(x2_ - x1_) + 2 * pad + 1);
  SetHeight(std::abs(y2_ - y1_) + 2 * pad + 1);
}

void Line::SetLineColor(Color c) {
  color_ = c;
  Repaint();
}

void Line::SetProperty(const LayoutEntry& e) {
  switch (e.prop) {
    case Prop::X1: SetPoints(e.integer, y1_, x2_, y2_); break;
    case Prop::Y1: SetPoints(x1_, e.integer, x2_, y2_); break;
    case Prop::X2: SetPoints(x1_, y1_, e.integer, y2_); break;
    case Prop::Y2: SetPoints(x1_, y1_, x2_, e.integer); break;
    case Prop::LineColor: SetLineColor(e.colour); break;
    case Prop::BorderWidth:
      width_ = std::max(1, e.integer);
      FitBounds();
      break;
    // A line's box follows its end points.
    case Prop::Left: case Prop::Top: case Prop::Width: case Prop::Height: break;
    default: Control::SetProperty(e);
  }
}

void Line::Paint(QPainter& painter) {
  painter.setPen(QPen(QColor(color_.r, color_.g, color_.b), width_));
  painter.drawLine(x1_ - Left(), y1_ - Top(), x2_ - Left(), y2_ - Top());
}

// --- Canvas ---

void Canvas::SetBackdrop(Ref<Picture> p) {
  backdrop_ = std::move(p);
  Repaint();
}

void Canvas::SetProperty(const LayoutEntry& e) { Control::SetProperty(e); }

QRect Canvas::DrawnBounds() const {
  QRect drawn = Control::DrawnBounds();
  if (backdrop_) drawn |= QRect(Left(), Top(), backdrop_->Width(), backdrop_->Height());
  return drawn;
}

void Canvas::Paint(QPainter& painter) {
  if (backdrop_) painter.drawImage(0, 0, backdrop_->ToImage());
  if (handlers.paint) handlers.paint(*this, painter);
}

std::shared_ptr<Control> MakeStandardControl(ControlKind kind) {
  switch (kind) {
    case ControlKind::StaticText: return std::make_shared<StaticText>();
    case ControlKind::RoundRectangle: return std::make_shared<RoundRectangle>();
    case ControlKind::Line: return std::make_shared<Line>();
    case ControlKind::Canvas: return std::make_shared<Canvas>();
    case ControlKind::Toolbar: return std::make_shared<Toolbar>();
    case ControlKind::CheckBox: return std::make_shared<CheckBox>();
    case ControlKind::RadioButton: return std::make_shared<RadioButton>();
    case ControlKind::PushButton: return std::make_shared<PushButton>();
    case ControlKind::BevelButton: return std::make_shared<BevelButton>();
    case ControlKind::GroupBox: return std::make_shared<GroupBox>();
    case ControlKind::EditField: return std::make_shared<EditField>();
    case ControlKind::TabPanel: return std::make_shared<TabPanel>();
    case ControlKind::ListBox: return std::make_shared<ListBox>();
    case ControlKind::Separator: case ControlKind::UpDownArrows:
    case ControlKind::DisclosureTriangle:
      return std::make_shared<SimpleControl>(kind);
    case ControlKind::Timer: return std::make_shared<Timer>();
    case ControlKind::Window: break;
  }
  throw LayoutError("layout record: a window is not a control");
}

}  // namespace fw
