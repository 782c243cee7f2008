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

}  // namespace fw
