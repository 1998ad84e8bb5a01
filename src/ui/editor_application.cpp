#include "ui/editor_application.hpp"

#include <QApplication>

#include "ui/application_shell.hpp"

namespace ui {

EditorApplication::EditorApplication(const QString& title)
    : settings_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ZEDAvozazu"),
                QStringLiteral("ZEDAvozazu")),
      recentSets_(settings_),
      recovery_(session_),
      window_(session_, title) {
  window_.setRecovery(&recovery_);
  window_.setRecentSets(&recentSets_);
}

int EditorApplication::run(const QStringList& arguments) {
  if (const auto file = fileFromCommandLine(arguments)) window_.openFileAtStart(*file);
  window_.show();
  window_.activateWindow();
  return QApplication::exec();
}

}  // namespace ui
