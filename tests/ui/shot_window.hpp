#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdio>

#include "editor/editor_session.hpp"
#include "ui/editor_window.hpp"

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

// Whether the program was given the names of its `pictures` files; says how to call it
// (`usage`) when not.
inline bool takesPictures(int argc, int pictures, const char* usage) {
  if (argc == pictures + 1) return true;
  std::fprintf(stderr, "usage: %s\n", usage);
  return false;
}

// The editor every picture starts from: the application on the laptop screen and the
// window over a session of its own, shown and active.
class Editor {
  struct LaptopScreen {
    LaptopScreen() { useLaptopScreen(); }
  } screen_;  // before the application
  QApplication app_;

 public:
  Editor(int& argc, char** argv) : app_(argc, argv), form(session, QStringLiteral("Zedavozazu")) {
    showActive(form);
  }

  editor::EditorSession session;
  ui::EditorWindow form;
};

}  // namespace uishot
