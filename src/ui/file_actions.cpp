/*
 * Brings file names from dialogs, drops, the recent menu and the start to the editing session, and
 * shows message boxes about what came of them. The menu items go through runFileDialog(), which
 * hands the accepted name to one of the private methods taking a path; names from outside reach
 * the same methods through openFiles(). Those methods put the name into lastFiles_ before they try
 * anything, so a name that failed is still the one offered next time. Opening a set waits until
 * settleUnsavedChanges() has returned true, and a set opened or saved successfully also goes into
 * the recent list.
 */
#include "ui/file_actions.hpp"

#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include "editor/messages.hpp"
#include "editor/recent_sets.hpp"
#include "editor/session_recovery.hpp"
#include "fileio/file_names.hpp"
#include "ui/picture_dialog.hpp"

namespace ui {

FileActions::FileActions(editor::EditorSession& session, StandardDialogs& dialogs, QWidget* window)
    : QObject(window), session_(session), dialogs_(dialogs), window_(window) {}

void FileActions::setRecentSets(editor::RecentSets* recentSets, QMenu* menu) {
  recentSets_ = recentSets;
  recentMenu_ = menu;
  showRecentSets();
}

void FileActions::afterFirstActivation() {
  offerRecoveryCopies();
  // The exchange empties startFile_, so a second call would find no file to open.
  const QString path = std::exchange(startFile_, QString());
  // Restored work is unsaved: the start file does not replace it without asking.
  if (!path.isEmpty()) {
    openFiles({path}, session_.currentSlot(), editor::FileOrigin::kSetName);
  }
}

// Damaged copies are settled first, one question each; then the intact ones are offered until one
// is restored or none is left. Without a recovery object nothing is asked.
void FileActions::offerRecoveryCopies() {
  if (!recovery_) return;
  for (editor::RecoveryCopy& damaged : recovery_->damagedCopies()) {
    // Taken before the copy is moved into discard() or keepDamaged(), because the message about a
    // failure still needs the name.
    const QString file = damaged.file();
    if (dialogs_.confirm(editor::damagedRecoveryQuestion())) {
      if (auto removed = recovery_->discard(std::move(damaged)); !removed)
        showMessage(dialogs_, editor::recoveryNotRemovedMessage(removed.error(), file));
    } else if (auto kept = recovery_->keepDamaged(std::move(damaged)); !kept) {
      showMessage(dialogs_, editor::damagedCopyNotKeptMessage(kept.error(), file));
    }
  }
  for (editor::RecoveryCopy& copy : recovery_->orphans()) {
    const QString file = copy.file();
    switch (dialogs_.askToRecover(
        editor::recoveryQuestion(copy.content().savedAt, copy.content().sourceFile))) {
      case RecoveryAnswer::kRestore: {
        // Copied out for the same reason as `file`: restore() is given the copy itself.
        const QString sourceFile = copy.content().sourceFile;
        const auto adopted = recovery_->restore(std::move(copy));
        // The save dialog offers the file the work came from.
        remember(FileDialog::kSaveSet, sourceFile);
        // Sent before the result is looked at, so the option boxes follow the restored set even
        // when taking over the copy failed and a message comes next.
        emit setReplaced();
        if (!adopted)
          showMessage(dialogs_, editor::recoveryNotTakenOverMessage(adopted.error(), file));
        // The window holds one set: the other copies wait for the next start.
        return;
      }
      case RecoveryAnswer::kDelete:
        if (auto removed = recovery_->discard(std::move(copy)); !removed)
          showMessage(dialogs_, editor::recoveryNotRemovedMessage(removed.error(), file));
        break;
      // The copy is neither restored nor discarded, and the loop goes on to the next one.
      case RecoveryAnswer::kLater:
        break;
    }
  }
}

bool FileActions::settleUnsavedChanges() {
  if (!session_.hasUnsavedChanges()) return true;
  switch (dialogs_.askToSaveChanges()) {
    case SaveChanges::kSave:
      // Counts as settled only if the set was really saved: a cancelled dialog, a refused
      // overwrite or a failed save all give false, and the caller stops with the work still in the
      // session.
      return runFileDialog(FileDialog::kSaveSet, &FileActions::saveSetFile);
    case SaveChanges::kDiscard:
      return true;
    case SaveChanges::kCancel:
      return false;
  }
  // Reached only by a value outside the enumeration, which is treated like a cancel.
  return false;
}

void FileActions::openSet() {
  if (settleUnsavedChanges()) runFileDialog(FileDialog::kOpenSet, &FileActions::openSetFile);
}

void FileActions::saveSet() { runFileDialog(FileDialog::kSaveSet, &FileActions::saveSetFile); }

void FileActions::importBitmap() {
  runFileDialog(FileDialog::kImportBitmap, &FileActions::importBitmapFile);
}

void FileActions::importPicture() {
  runFileDialog(FileDialog::kImportPicture, &FileActions::importPictureFile);
}

void FileActions::importSheet() {
  runFileDialog(FileDialog::kImportSheet, &FileActions::importSheetFile);
}

void FileActions::exportSheet() {
  runFileDialog(FileDialog::kExportSheet, &FileActions::exportSheetFile);
}

// The name is not recorded here but by the `accept` method, so that names arriving without a
// dialog are remembered as well. A cancelled dialog leaves the remembered name as it was.
bool FileActions::runFileDialog(FileDialog dialog, bool (FileActions::*accept)(const QString&)) {
  const std::optional<QString> name =
      dialogs_.askFileName(dialog, lastFiles_[static_cast<int>(dialog)]);
  if (!name) return false;
  return (this->*accept)(*name);
}

// The enumerator's value is the index, so each dialog has its own last name: saving a set does not
// alter what the open dialog offers.
void FileActions::remember(FileDialog dialog, const QString& path) {
  lastFiles_[static_cast<int>(dialog)] = path;
}

void FileActions::openFiles(const QStringList& paths, model::SlotIndex slot,
                            editor::FileOrigin origin) {
  // The kind decides what is asked: a set may replace unsaved work and goes through the save
  // question, a sheet has a confirmation of its own, and a picture is confirmed in its dialog. The
  // remaining kinds end in an error message with the session untouched.
  switch (editor::fileKindOf(paths, origin)) {
    case editor::FileKind::kSet:
      if (settleUnsavedChanges()) openSetFile(paths.front());
      return;
    case editor::FileKind::kSheet:
      if (dialogs_.confirm(editor::kSheetQuestion)) importSheetFile(paths.front());
      return;
    case editor::FileKind::kPicture:
      importPictureInto(slot, paths.front());
      return;
    case editor::FileKind::kFolder:
      showMessage(dialogs_, editor::errorMessage(editor::dropFolderText(paths.front())));
      return;
    case editor::FileKind::kNotOne:
      showMessage(dialogs_, editor::errorMessage(editor::kDropOneFileText));
      return;
    case editor::FileKind::kNotLocal:
      showMessage(dialogs_, editor::errorMessage(editor::kDropNotLocalText));
      return;
  }
}

// Returning true keeps the event from the watched widget; a drag without URLs gets false and takes
// its normal course there. Moves are accepted as well as the entry, since Qt asks again while the
// drag moves over the window.
bool FileActions::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);  // QDragEnterEvent is one too
      if (!drag->mimeData()->hasUrls()) return false;
      drag->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (!drop->mimeData()->hasUrls()) return false;
      drop->acceptProposedAction();
      // The current slot is read now, at the drop, so a later change of selection does not
      // redirect the picture.
      takeDroppedFiles(drop->mimeData()->urls(), session_.currentSlot());
      return true;
    }
    default:
      return QObject::eventFilter(watched, event);
  }
}

namespace {

// Empty for anything that is no local file. The name's bytes are taken as they are:
// toLocalFile() makes a %FF that is not UTF-8 U+FFFD, which names no file.
QString localFileOf(const QUrl& url) {
  if (!url.isLocalFile()) return {};
  if (!url.host().isEmpty()) return url.toLocalFile();  // a share: //host/path
  // The fully encoded path is plain ASCII, so toLatin1() loses nothing, and undoing the percent
  // signs yields the raw bytes: %D0%96 becomes the two bytes D0 96, and %FF the single byte FF.
  return fileio::fileNameFromBytes(
      QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

}  // namespace

void FileActions::takeDroppedFiles(const QList<QUrl>& urls, model::SlotIndex slot) {
  QStringList paths;
  // A URL that is no local file is appended as an empty string rather than skipped, so the list
  // stays as long as the drop and openFiles() can judge all of it.
  for (const QUrl& url : urls) paths.append(localFileOf(url));
  // Zero delay runs the lambda once control is back in the event loop. It holds its own copies
  // because the drop event is gone by then, and with `this` as context it does not run if this
  // object is destroyed first.
  QTimer::singleShot(0, this,
                     [this, paths, slot] { openFiles(paths, slot, editor::FileOrigin::kDrop); });
}

bool FileActions::openSetFile(const QString& path) {
  remember(FileDialog::kOpenSet, path);
  // On success setReplaced() goes out before the message box, so the boxes behind it already show
  // the new set's options.
  const auto opened = session_.openSet(path);
  if (opened) {
    emit setReplaced();
    rememberRecent(path);
  } else if (recentSets_ && !QFileInfo::exists(path)) {
    // A recent set deleted meanwhile leaves the list as it fails.
    recentSets_->remove(path);
    showRecentSets();
  }
  showMessage(dialogs_, editor::setOpenedMessage(opened, path));
  return opened.ok();
}

namespace {

// Compares absolute paths first, which also works for files that do not exist, then canonical
// ones, which resolve links: a link and its target count as the same file. An empty name matches
// nothing, so a set without a source file is never taken for its own file.
bool isSameFile(const QString& a, const QString& b) {
  if (a.isEmpty() || b.isEmpty()) return false;
  const QFileInfo first(a);
  const QFileInfo second(b);
  if (first.absoluteFilePath() == second.absoluteFilePath()) return true;
  const QString canonical = first.canonicalFilePath();
  // canonicalFilePath() is empty for a missing file; without this check two different missing
  // files would compare equal.
  return !canonical.isEmpty() && canonical == second.canonicalFilePath();
}

}  // namespace

bool FileActions::saveSetFile(const QString& path) {
  remember(FileDialog::kSaveSet, path);
  // The set's own file is saved over without a question, unless another program changed
  // it meanwhile; any other file only when the user says so.
  if (isSameFile(path, session_.sourceFile())) {
    if (session_.sourceChangedOnDisk() && !dialogs_.confirm(editor::fileChangedQuestion(path))) {
      return false;
    }
  } else if (QFileInfo::exists(path) && !dialogs_.confirm(editor::kReplaceFileQuestion)) {
    return false;
  }
  // Reached once every needed question was answered with yes; a refusal above returns false before
  // the session is asked to write.
  const auto saved = session_.saveSet(path);
  if (saved) rememberRecent(path);
  showMessage(dialogs_, editor::setSavedMessage(saved, path));
  return saved.ok();
}

bool FileActions::importBitmapFile(const QString& path) {
  remember(FileDialog::kImportBitmap, path);
  const bmp::LoadResult imported = session_.importBitmap(path);
  if (imported) emit bitmapImported(*imported);
  showMessage(dialogs_, editor::bitmapImportedMessage(imported, path));
  return imported.ok();
}

bool FileActions::importPictureFile(const QString& path) {
  return importPictureInto(session_.currentSlot(), path);
}

bool FileActions::importPictureInto(model::SlotIndex slot, const QString& path) {
  remember(FileDialog::kImportPicture, path);
  const exchange::Result<QImage> read = editor::EditorSession::readPicture(path);
  if (!read) {
    showMessage(dialogs_, editor::pictureUnreadMessage(read.error(), path));
    return false;
  }
  return putPicture(slot, *read);
}

// The session is not touched until the dialog is accepted, so a cancel leaves the slot as it was.
// What goes in is the dialog's picture, not the one passed in.
bool FileActions::putPicture(model::SlotIndex slot, const QImage& picture) {
  PictureDialog dialog(picture, window_);
  if (dialog.exec() != QDialog::Accepted) return false;
  session_.importPicture(slot, dialog.picture());
  return true;
}

bool FileActions::importSheetFile(const QString& path) {
  remember(FileDialog::kImportSheet, path);
  const exchange::Status imported = session_.importSheet(path);
  showMessage(dialogs_, editor::sheetImportedMessage(imported, path));
  return imported.ok();
}

bool FileActions::exportSheetFile(const QString& path) {
  remember(FileDialog::kExportSheet, path);
  const exchange::Status exported = session_.exportSheet(path);
  showMessage(dialogs_, editor::sheetExportedMessage(exported, path));
  return exported.ok();
}

void FileActions::rememberRecent(const QString& path) {
  if (!recentSets_) return;
  recentSets_->add(path);
  showRecentSets();
}

// Rebuilds the whole menu from the list, so it has to be called after each change of recentSets_.
// Without a list, the menu holds just the separator and the disabled clearing item.
void FileActions::showRecentSets() {
  if (!recentMenu_) return;
  recentMenu_->clear();
  const QStringList paths = recentSets_ ? recentSets_->paths() : QStringList();
  for (const QString& path : paths) {
    // Shown as file managers show a name that is not UTF-8; opened by its own bytes.
    QAction* item = recentMenu_->addAction(fileio::readableFileName(QFileInfo(path).fileName()));
    item->setToolTip(fileio::readableFileName(path));
    // The path is captured by value because the list it comes from is local to this call. The set
    // then takes the same way as any file from outside, with the question about unsaved changes.
    connect(item, &QAction::triggered, this, [this, path] {
      openFiles({path}, session_.currentSlot(), editor::FileOrigin::kSetName);
    });
  }
  recentMenu_->addSeparator();
  QAction* clear = recentMenu_->addAction(QStringLiteral("Очистить список"));
  clear->setObjectName(QStringLiteral("FileRecentClear"));
  clear->setEnabled(!paths.isEmpty());
  connect(clear, &QAction::triggered, this, [this] {
    if (recentSets_) recentSets_->clear();
    showRecentSets();
  });
}

}  // namespace ui
