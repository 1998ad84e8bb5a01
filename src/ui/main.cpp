#include <exception>

#include "model/image_store.hpp"
#include "ui/application_shell.hpp"
#include "ui/editor_window.hpp"

int main(int argc, char* argv[]) {
  ui::GuardedApplication app(argc, argv);
  try {
    // The one editor state of the process; the command line is not read.
    model::ImageStore store;
    ui::EditorWindow window(store, app.title());
    window.show();
    window.activateWindow();
    return app.exec();
  } catch (const std::exception& e) {
    // A failed start is shown and reported as a failure.
    ui::showErrorBox(nullptr, app.title(), QString::fromLocal8Bit(e.what()));
  } catch (...) {
    ui::showErrorBox(nullptr, app.title(), QString());
  }
  return 1;
}
