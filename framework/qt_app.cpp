#include "framework/qt_app.h"

#include <QAccessible>
#include <algorithm>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>

#include "framework/dispatch.h"

namespace fw {
namespace {

// A standard icon of the style, read when first drawn. The menu bar and every toolbar ask
// for their extension button's icon as they are made, and reading a picture by file name
// has Qt load every image plugin it has (TIFF, WebP, MNG and more, with their libraries)
// to ask which reads it: at start-up, for a button shown only in a window too narrow.
class IconOnFirstUse : public QIconEngine {
 public:
  IconOnFirstUse(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  // The style has pictures for both extension buttons.
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("IconOnFirstUse"); }
  QIconEngine* clone() const override { return new IconOnFirstUse(*this); }

 private:
  const QIcon& Icon() {
    if (icon_.isNull()) icon_ = style_->standardIcon(which_);
    return icon_;
  }

  const QStyle* style_;
  QStyle::StandardPixmap which_;
  QIcon icon_;
};

class Style : public QProxyStyle {
 public:
  explicit Style(QStyle* base) : QProxyStyle(base) {}
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
      return QIcon(new IconOnFirstUse(baseStyle(), which));
    return QProxyStyle::standardIcon(which, option, widget);
  }

  // Check boxes and radio buttons stand in boxes laid out in pixels, beside text of a set
  // pixel size. Fusion draws their marks, and the gap after them, larger by the font DPI
  // where Qt does not scale the screen by it (QT_ENABLE_HIGHDPI_SCALING=0 with a larger
  // Xft.dpi or QT_FONT_DPI): the mark then took the room of the text, which was cut off
  // ("Countrie" on the test sheet), and hung below a box of the design's height. They
  // keep the size they have at 96 DPI.
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
      case PM_IndicatorWidth: case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth: case PM_ExclusiveIndicatorHeight:
      case PM_CheckBoxLabelSpacing: case PM_RadioButtonLabelSpacing: {
        // The DPI Fusion scales by: the option's font's, else the screen's.
        qreal dpi = 96;
        if (!QCoreApplication::testAttribute(Qt::AA_Use96Dpi)) {
          if (option) dpi = option->fontMetrics.fontDpi();
          else if (const QScreen* screen = QGuiApplication::primaryScreen())
            dpi = screen->logicalDotsPerInch();
        }
        return dpi > 96 ? qRound(value * 96 / dpi) : value;
      }
      default:
        return value;
    }
  }
};

}  // namespace

QStyle* MakeStyle() { return new Style(new PanelStripsStyle); }

bool SessionBusKnown() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
  // Where a desktop started by systemd keeps it, which libdbus looks at next.
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

QtApp::QtApp(int& argc, char** argv) : QApplication(argc, argv) {
  setStyle(MakeStyle());
  // The first menu bar asks the session bus whether the desktop shows menus in a global
  // menu bar of its own, and waits for the answer. With no bus known, libdbus would look
  // for dbus-launch in every PATH folder to start one, and the menu bar would wait for
  // that; a desktop with a global menu bar sets the bus's address, so without one the
  // menus stay in the window without asking.
  if (SessionBusKnown()) return;
  setAttribute(Qt::AA_DontUseNativeMenuBar);
  // The accessibility bridge, made at the first widget, looks for the screen reader's bus
  // through the session bus and would wait the same way; without a session bus it finds
  // none. Where that bus is set outright it asks no session bus: an address that leads
  // nowhere, for the bridge made here only; the programs we start get the environment as
  // it was.
  if (!qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS")) return;
  qputenv("AT_SPI_BUS_ADDRESS", "unix:path=/nonexistent");
  QAccessible::isActive();
  qunsetenv("AT_SPI_BUS_ADDRESS");
}

PanelStripsStyle::PanelStripsStyle(QStyle* base)
    : QProxyStyle(base ? base : QStyleFactory::create("Fusion")) {}

void PanelStripsStyle::drawControl(ControlElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
  const auto* toolbar = qstyleoption_cast<const QStyleOptionToolBar*>(option);
  const auto* menuBar = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  const bool panel = (element == CE_ToolBar && toolbar) || (element == CE_MenuBarEmptyArea && menuBar);
  if (!panel || option->rect.width() <= kStripWidth ||
      painter->transform().type() > QTransform::TxTranslate) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  // Each strip drawn on its own picture, no wider than the strip, so that no line drawn
  // across it is long enough for the thread pool; then copied to its place, within
  // whatever clip the painter has.
  const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
  QImage strip(QSize(kStripWidth, option->rect.height()) * ratio,
               QImage::Format_ARGB32_Premultiplied);
  strip.setDevicePixelRatio(ratio);
  auto drawStrips = [&](auto copy) {
    const QRect whole = option->rect;
    for (int x = whole.left(); x <= whole.right(); x += kStripWidth) {
      strip.fill(Qt::transparent);
      copy.rect = whole.translated(-x, -whole.top());
      {
        QPainter p(&strip);
        QProxyStyle::drawControl(element, &copy, &p, widget);
      }
      const int width = std::min(kStripWidth, whole.right() + 1 - x);
      painter->drawImage(QRect(x, whole.top(), width, whole.height()), strip,
                         QRect(QPoint(0, 0), QSize(width, whole.height()) * ratio));
    }
  };
  if (toolbar) drawStrips(*toolbar);
  else drawStrips(*menuBar);
}

bool QtApp::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ReportException(std::current_exception());
    return false;
  }
}

}  // namespace fw
