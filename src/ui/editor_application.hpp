#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>

#include "editor/editor_session.hpp"
#include "editor/recent_sets.hpp"
#include "editor/session_recovery.hpp"
#include "ui/editor_window.hpp"

namespace ui {

// The editor as a user starts it: the one editing session of the process, its recovery
// copy, the recent sets kept in the user's settings, and the window that shows them.
class EditorApplication {
 public:
  explicit EditorApplication(const QString& title);

  EditorWindow& window() { return window_; }
  editor::EditorSession& session() { return session_; }

  // Shows the window; the set named in `arguments`, if any, opens after the first
  // activation. Runs until the window closes.
  int run(const QStringList& arguments);

 private:
  editor::EditorSession session_;
  std::unique_ptr<QSettings> settings_;  // none where the settings file was left alone
  editor::RecentSets recentSets_;
  editor::SessionRecovery recovery_;
  EditorWindow window_;
};

}  // namespace ui
