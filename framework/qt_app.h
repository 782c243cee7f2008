#pragma once
#include <QApplication>
#include <QProxyStyle>

namespace fw {

// The Qt application of the program: the Fusion style, so screen and offscreen runs
// look alike, and a last catch for exceptions that slipped past a dispatch.
class QtApp : public QApplication {
 public:
  QtApp(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// The program's style: Fusion, its extension buttons' icons read when first drawn and its
// toolbars' and menu bars' panels drawn in strips (PanelStripsStyle).
QStyle* MakeStyle();

// A style (Fusion by default) that draws the panels behind toolbars and menu bars in
// strips side by side, as they look drawn whole. Qt draws a line a pixel at a time and
// hands a line across a window to its thread pool in parts; on a virtual machine waking
// those threads for the panels' edge lines costs more than the rest of the window.
class PanelStripsStyle : public QProxyStyle {
 public:
  // Narrower than the lines Qt hands to its threads.
  static constexpr int kStripWidth = 64;
  explicit PanelStripsStyle(QStyle* base = nullptr);
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
};

// Whether the desktop's session bus can be found without starting one: its address is
// set, or it lies in the user's runtime folder.
bool SessionBusKnown();

}  // namespace fw
