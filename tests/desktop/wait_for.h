#pragma once
// Waiting on a real X display: the server and the window system answer in their own time.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

// Lets the event loop run until the condition holds or two seconds have passed.
template <class F>
bool WaitFor(F condition) {
  QElapsedTimer t;
  t.start();
  while (!condition() && t.elapsed() < 2000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(10);
  }
  return condition();
}
