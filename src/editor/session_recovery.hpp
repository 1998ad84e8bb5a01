#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "editor/editor_session.hpp"
#include "editor/recovery_scheduler.hpp"
#include "editor/recovery_store.hpp"

namespace editor {

// Keeps a recovery copy of the session's unsaved work: written after a quiet moment
// following each change (never once per LED of a stroke), removed when nothing is unsaved
// any more (saved, or another set opened) and when the editor closes. It also brings
// back the copies of editors that died.
class SessionRecovery : public QObject {
  Q_OBJECT

 public:
  SessionRecovery(EditorSession& session, QString folder = RecoveryStore::defaultFolder(),
                  RecoveryScheduler::Timing timing = {});
  ~SessionRecovery() override;

  // The copies of editors that no longer run, newest first, claimed by this editor.
  std::vector<RecoveryCopy> orphans() const { return store_.orphans(); }
  // Puts the copy's work in the session, unsaved, and makes the copy this editor's own.
  // The work is restored even when the copy cannot be taken over: it then stays where it
  // was (the error says why), to be offered again.
  model::Status<RecoveryError> restore(RecoveryCopy&& copy);
  // Deletes an offered copy for good.
  model::Status<RecoveryError> discard(RecoveryCopy&& copy);
  // The damaged copies of editors that no longer run, but those the user kept.
  std::vector<RecoveryCopy> damagedCopies() const { return store_.damagedCopies(); }
  // A damaged copy stays, and is not reported again while it does not change.
  model::Status<RecoveryError> keepDamaged(RecoveryCopy&& copy) {
    return store_.keepDamaged(std::move(copy));
  }
  // The editor closes (its work saved, or not to be saved): the copy goes.
  model::Status<RecoveryError> close();
  // This editor's copy, whether written yet or not.
  QString copyFile() const { return store_.copyFile(); }
  // Writes a due copy at once: the desktop session is ending, and the process may be
  // killed before the quiet moment comes.
  void flush() { scheduler_.flush(); }

 signals:
  // A copy could not be written: said once, until a write succeeds again.
  void writeFailed(const QString& text);
  void writeSucceeded();
  // The copy of work that is no longer unsaved could not be removed: said like a failed
  // write, without a box. It stays this editor's own, and closing tries again.
  void removeFailed(const QString& text);

 private:
  void follow(const SessionChange& change);
  model::Status<RecoveryError> write();

  EditorSession& session_;
  RecoveryStore store_;
  RecoveryScheduler scheduler_;
};

}  // namespace editor
