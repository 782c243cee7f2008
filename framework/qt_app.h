#pragma once
#include <QApplication>

namespace fw {

// The Qt application of the program: the Fusion style, so screen and offscreen runs
// look alike, and a last catch for exceptions that slipped past a dispatch.
class QtApp : public QApplication {
 public:
  QtApp(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// The program's style: Fusion, its extension buttons' icons read when first drawn.
QStyle* MakeStyle();

// Whether the desktop's session bus can be found without starting one: its address is
// set, or it lies in the user's runtime folder.
bool SessionBusKnown();

}  // namespace fw
