#include "editor/session_recovery.hpp"

#include "editor/messages.hpp"

namespace editor {

SessionRecovery::SessionRecovery(EditorSession& session, QString folder,
                                 RecoveryScheduler::Timing timing)
    : session_(session),
      store_(std::move(folder)),
      scheduler_([this] { return write(); },
                 [this](const RecoveryError& error) { emit writeFailed(recoveryErrorText(error)); },
                 timing) {
  connect(&session_, &EditorSession::changed, this, &SessionRecovery::follow);
}

SessionRecovery::~SessionRecovery() = default;

void SessionRecovery::follow(const SessionChange& change) {
  if (session_.hasUnsavedChanges()) {
    // The copy holds the pictures, the options and the current slot.
    if (change.pictures.any() || change.currentSlot || change.displayModes || change.unsaved) {
      scheduler_.changed();
    }
  } else if (change.unsaved) {
    scheduler_.cancel();
    if (auto removed = store_.remove(); !removed) {
      emit removeFailed(recoveryNotRemovedText(removed.error(), store_.copyFile()));
    }
  }
}

model::Status<RecoveryError> SessionRecovery::write() {
  auto written = store_.write(session_.setAsSaved(), session_.currentSlot(), session_.sourceFile());
  if (written) emit writeSucceeded();
  return written;
}

model::Status<RecoveryError> SessionRecovery::restore(RecoveryCopy&& copy) {
  const RecoveryContent content = copy.content();
  // Renamed over this editor's own copy, so the work is on disk at every moment. Where
  // that fails the content is already read: the work comes back all the same, and the
  // next write makes a copy of this editor's own.
  auto adopted = store_.adopt(std::move(copy));
  session_.restore(content.set, content.slot, content.sourceFile, content.savedAt);
  return adopted;
}

model::Status<RecoveryError> SessionRecovery::discard(RecoveryCopy&& copy) {
  return store_.discard(std::move(copy));
}

model::Status<RecoveryError> SessionRecovery::close() {
  scheduler_.cancel();
  return store_.remove();
}

}  // namespace editor
