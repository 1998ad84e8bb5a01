/*
 * Moves pictures between the editing session and the system clipboard, and runs the two dialogs
 * whose results are written into the session. Copying and cutting act at once, while pasting first
 * waits for the clipboard's owner on a nested event loop and then splits by picture size. The
 * dialogs change the session only once accepted.
 */
#include "ui/edit_actions.hpp"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <atomic>
#include <memory>
#include <thread>

#include "editor/messages.hpp"
#include "exchange/clipboard_data.hpp"
#include "ui/default_set_dialog.hpp"
#include "ui/file_actions.hpp"
#include "ui/lettering_controls.hpp"
#include "ui/text_dialog.hpp"

namespace ui {

EditActions::EditActions(editor::EditorSession& session, StandardDialogs& dialogs,
                         FileActions& files, QWidget* window)
    : QObject(window), session_(session), dialogs_(dialogs), files_(files), window_(window) {}

void EditActions::copyPicture() {
  if (const std::optional<editor::PlacedBlock> block = session_.selectedBlock()) {
    QGuiApplication::clipboard()->setMimeData(exchange::clipboardDataOf(block->block, block->at));
    return;
  }
  QGuiApplication::clipboard()->setMimeData(exchange::clipboardDataOf(session_.grid()));
}

void EditActions::cutPicture() {
  // Without a selection copyPicture() would put the whole grid on the clipboard, so this stops
  // first.
  if (!session_.hasSelection()) return;
  // Copied before the cut, while the block still has its lit LEDs.
  copyPicture();
  session_.cutSelection();
}

namespace {

enum class OwnerAnswer { kPending, kAnswered, kSilent };

// Runs `probe` on a thread of its own while this thread handles events. The thread is
// detached: a probe that overstays its limit is left to finish, and only touches the
// shared answer.
bool ownerAnswers(const ClipboardOwnerProbe& probe) {
  // Shared with the thread by value, so a probe that finishes after this function has returned
  // still has somewhere to store its answer.
  auto answer = std::make_shared<std::atomic<OwnerAnswer>>(OwnerAnswer::kPending);
  std::thread([probe, answer] {
    answer->store(probe(kClipboardPatience) ? OwnerAnswer::kAnswered : OwnerAnswer::kSilent);
  }).detach();
  QEventLoop wait;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &wait, [&] {
    if (answer->load() != OwnerAnswer::kPending) wait.quit();
  });
  poll.start(10);
  QTimer::singleShot(kClipboardPatience, Qt::PreciseTimer, &wait, &QEventLoop::quit);
  // An answer already in skips the loop; one that lands just after this check is seen by the next
  // 10 ms tick.
  if (answer->load() == OwnerAnswer::kPending) wait.exec();
  return answer->load() == OwnerAnswer::kAnswered;
}

}  // namespace

void EditActions::pastePicture() {
  // The wait below handles events, so a second paste can arrive during it; it is dropped.
  if (pasting_) return;
  pasting_ = true;
  const bool answered = ownerAnswers(ownerProbe_);
  pasting_ = false;
  if (!answered) {
    showMessage(dialogs_, editor::errorMessage(editor::kClipboardOwnerSilentText));
    return;
  }
  const auto picture = exchange::pictureFromClipboardData(QGuiApplication::clipboard()->mimeData());
  if (!picture) {
    showMessage(dialogs_, editor::clipboardRefusedMessage(picture.error()));
    return;
  }
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  // A block goes straight to the session as a selection; any other picture goes on to the file
  // actions.
  if (const std::optional<model::LedBlock> block = exchange::blockOfSmallPicture(*picture)) {
    session_.pasteBlock(*block, exchange::blockOriginOf(data).value_or(model::LedPosition{}));
    return;
  }
  files_.putPicture(session_.currentSlot(), *picture);
}

void EditActions::writeText() {
  TextDialog dialog(window_, dialogs_);
  if (dialog.exec() != QDialog::Accepted) return;
  session_.putText(dialog.picture());
}

void EditActions::fillDefaultSet() {
  DefaultSetDialog dialog(window_, dialogs_, session_.selectedCount());
  if (dialog.exec() != QDialog::Accepted) return;
  session_.fillDefaultSet(dialog.lettering().font(), dialog.lettering().style(),
                          dialog.selectedOnly());
}

}  // namespace ui
