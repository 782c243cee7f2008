#pragma once
// Waiting on a real X display: the server and the window system answer in their own time.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

// Lets the event loop run until the condition holds or twenty seconds have passed: a
// machine busy with other work may take seconds where a quiet one takes a frame.
template <class F>
bool WaitFor(F condition) {
  QElapsedTimer t;
  t.start();
  while (!condition() && t.elapsed() < 20000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(10);
  }
  return condition();
}
