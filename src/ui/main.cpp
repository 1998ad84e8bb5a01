#include <exception>

#include "ui/application_shell.hpp"
#include "ui/editor_application.hpp"
#include "ui/parent_console.hpp"

int main(int argc, char* argv[]) {
  // Help and the version are printed, not shown: without a display they still answer.
  if (ui::asksForHelpOrVersion(argc, argv)) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::useParentConsole();
  }
  ui::GuardedApplication app(argc, argv);
  ui::answerHelpOrVersion(app.arguments());
  ui::installQtTranslations(app);  // without them Qt's dialogs stay English
  try {
    // The recovery copies and the settings are found by this name, whatever the
    // executable is called.
    QCoreApplication::setApplicationName(QStringLiteral("ZEDAvozazu"));
    ui::EditorApplication editor(app.title());
    // GuardedApplication took Qt's own options out of argc and argv.
    return editor.run(ui::argumentsOf(argc, argv));
  } catch (const std::exception& e) {
    // A failed start is shown and reported as a failure.
    ui::showErrorBox(nullptr, app.title(), QString::fromLocal8Bit(e.what()));
  } catch (...) {
    ui::showErrorBox(nullptr, app.title(), QString());
  }
  return 1;
}
