#include "ui/editor_application.hpp"

#include <QApplication>
#include <QSessionManager>
#include <QTimer>
#include <QWindow>

#include "editor/messages.hpp"
#include "ui/application_shell.hpp"

namespace ui {

EditorApplication::EditorApplication(const QString& title)
    : settings_(editor::openUserSettings()),
      recentSets_(settings_ ? editor::RecentSets(*settings_) : editor::RecentSets()),
      recovery_(session_),
      window_(session_, title) {
  window_.setRecovery(&recovery_);
  window_.setRecentSets(&recentSets_);
  if (!settings_) {
    // Said once, in the title as a failed recovery copy is, after the first activation
    // has shown the cleared set with its plain title: the focus moves before the window
    // hears of its activation, so the notice is queued behind it.
    const QString notice = editor::settingsLeftAloneText(editor::userSettingsPath());
    QObject::connect(
        qApp, &QGuiApplication::focusWindowChanged, &window_,
        [this, notice] {
          QTimer::singleShot(0, &window_, [this, notice] {
            window_.setWindowTitle(window_.windowTitle() + QStringLiteral(" — ") + notice);
          });
        },
        Qt::SingleShotConnection);
  }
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
