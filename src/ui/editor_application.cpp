#include "ui/editor_application.hpp"

#include <QApplication>
#include <QSessionManager>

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
#ifndef QT_NO_SESSIONMANAGER
  // A logout may end the process before the next quiet moment: the copy is written now.
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, &recovery_,
                   [this](QSessionManager&) { recovery_.flush(); });
#endif
}

int EditorApplication::run(const QStringList& arguments) {
  if (const auto file = fileFromCommandLine(arguments)) window_.openFileAtStart(*file);
  window_.show();
  window_.activateWindow();
  return QApplication::exec();
}

}  // namespace ui
