#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

// What the benchmarks of the window share: the event loop run until something holds.
namespace benchloop {

// Runs the event loop until `done` holds; false after a second without it.
template <typename Done>
bool pumpUntil(Done done) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > 1000) return false;
    QApplication::processEvents();
  }
  return true;
}

// Shows the window and waits (at most a second) for its first activation, which the
// editor's window needs before it shows a set.
inline void showActive(QWidget& window) {
  window.show();
  window.activateWindow();
  pumpUntil([&] { return QApplication::activeWindow() == &window; });
}

}  // namespace benchloop
