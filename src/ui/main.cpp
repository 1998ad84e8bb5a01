#include <exception>

#include "model/image_store.hpp"
#include "ui/KVRT_config.hpp"
#include "ui/application_shell.hpp"

int main(int argc, char* argv[]) {
  ui::GuardedApplication app(argc, argv);
  // The one editor state of the process; the command line is not read.
  static model::ImageStore store;
  try {
    ui::TForm1 Form1(store, app.title());
    Form1.show();
    Form1.activateWindow();
    return app.exec();
  } catch (const std::exception& e) {
    // A failed start is shown and reported as a failure.
    ui::showErrorBox(nullptr, app.title(), QString::fromLocal8Bit(e.what()));
  } catch (...) {
    ui::showErrorBox(nullptr, app.title(), QString());
  }
  return 1;
}
