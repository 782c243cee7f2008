#include "framework/qt_app.h"

#include <QStyleFactory>

#include "framework/dispatch.h"

namespace fw {

QtApp::QtApp(int& argc, char** argv) : QApplication(argc, argv) {
  setStyle(QStyleFactory::create("Fusion"));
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
