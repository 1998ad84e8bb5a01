// Starts a window and exits as soon as it has been painted once: the editor as main()
// makes it, with its recovery copy and recent sets ("editor"),
// a bare window of the same size ("bare"), or a bare window showing one line of text
// ("text", which pays for the font set-up as the editor does). Run by startup_bench.
#include <QApplication>
#include <QLabel>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <cstring>

#include "ui/application_shell.hpp"
#include "ui/editor_application.hpp"

namespace {

// Quits once the first paint of the window has been delivered.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);  // after the whole window is painted
    }
    return false;
  }

 private:
  bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  const bool editor = argc > 1 && std::strcmp(argv[1], "editor") == 0;
  ui::GuardedApplication app(argc, argv);
  FirstPaint watcher;
  app.installEventFilter(&watcher);
  if (editor) {
    // The settings and recovery copies of Qt's test folders: never the user's own, so no
    // copy of theirs is offered (and answered by nobody) here.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("ZEDAvozazu"));
    ui::EditorApplication application(app.title());
    return application.run({app.arguments().constFirst()});  // no set to open
  }
  QWidget bare;
  bare.resize(1264, 295);
  if (argc > 1 && std::strcmp(argv[1], "text") == 0) new QLabel(QStringLiteral("Файл"), &bare);
  bare.show();
  return app.exec();
}
