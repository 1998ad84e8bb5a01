#include <exception>

#include "editor/editor_session.hpp"
#include "ui/application_shell.hpp"
#include "ui/editor_window.hpp"

int main(int argc, char* argv[]) {
  // Help and the version are printed, not shown: without a display they still answer.
  if (ui::asksForHelpOrVersion(argc, argv) && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  ui::GuardedApplication app(argc, argv);
  ui::answerHelpOrVersion(app.arguments());
  ui::installQtTranslations(app);  // without them Qt's dialogs stay English
  try {
    // The one editing session of the process.
    editor::EditorSession session;
    ui::EditorWindow window(session, app.title());
    if (const auto file = ui::fileFromCommandLine(app.arguments())) window.openFileAtStart(*file);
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
