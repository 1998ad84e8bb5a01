#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

// What the programs that draw the README's pictures share.
namespace uishot {

// The offscreen 1366 x 768 laptop screen, the smallest the window and the overview are
// made for. Call it before the QApplication is made.
inline void useLaptopScreen() {
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZEDA_TEST_SCREENS "/laptop.json");
}

// Shows the window and waits (at most 5 s) for its first activation, which the editor's
// window needs before it shows a set.
inline void showActive(QWidget& window) {
  window.show();
  window.activateWindow();
  QElapsedTimer waited;
  waited.start();
  while (!window.isActiveWindow() && waited.elapsed() < 5000) QApplication::processEvents();
}

}  // namespace uishot
