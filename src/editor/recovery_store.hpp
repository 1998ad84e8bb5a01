#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

#include "model/image_set.hpp"
#include "model/result.hpp"

class QLockFile;

// The recovery copies of unsaved work: each running editor keeps its own copy, guarded by
// its own lock, in one folder shared by every editor of the user, and at start the copies
// of editors that are no longer running are offered back.
//
// In the folder, an editor whose id is <id> owns two files:
// - `<id>.lock`: a QLockFile held for as long as the editor may write the copy. A lock
//   whose process is gone is stale and taken over; age alone never makes it stale, so
//   an editor left open for days keeps its copy.
// - `<id>.recovery`: the copy, always replaced whole (a file beside it, synced, then
//   renamed over it). It is the 23234 bytes of the set file exactly as saving would
//   write them, so cutting them off gives a set file, followed by a trailer:
//     8 bytes   "ZEDAREC1"
//     2 bytes   the current slot, little-endian (0..65)
//     8 bytes   the time of the write, milliseconds since 1970 UTC, little-endian
//     4 bytes   n, the length of the source file's name, little-endian
//     n bytes   the source file's name in UTF-8; none when the set came from no file
//   A copy whose size does not match this layout to the byte, or whose set bytes are
//   anything but 0x00 and 0xFF, is damaged and never offered.
namespace editor {

inline constexpr char kRecoveryMagic[] = "ZEDAREC1";
inline constexpr qint64 kRecoveryTrailerSize = 8 + 2 + 8 + 4;  // before the name

enum class RecoveryErrorKind {
  kCannotWrite,   // the folder, the lock or the copy could not be made; no copy changed
  kCannotRead,    // missing, unreadable, or not a regular file
  kDamaged,       // cut short, too long, or not a recovery copy at all
  kCannotRemove,  // the copy is still there
  kGone,          // an offered copy was removed by another editor meanwhile
};

// For kCannotWrite, the error's detail: what could not be made.
enum class RecoveryObstacle {
  kCopy,        // the copy itself; systemError says why
  kFolder,      // the folder of the copies
  kLockHeld,    // the lock: another process holds it
  kLockDenied,  // the lock: no permission to create it
  kLock,        // the lock, for another reason
};

// systemError: errno where the system gave one.
using RecoveryError = model::Error<RecoveryErrorKind>;

// What a recovery copy holds.
struct RecoveryContent {
  model::ImageSet set{};  // in memory form: every byte 0 or 1
  model::SlotIndex slot = 0;
  QString sourceFile;  // empty when the set came from no file
  QDateTime savedAt;   // UTC
};

// A copy of an editor that is no longer running, claimed by this editor: as long as
// this object lives, no other editor offers it. Dropping it without discard() or
// adopt() leaves the copy for a later start ("later").
class RecoveryCopy {
 public:
  RecoveryCopy(QString file, RecoveryContent content, std::unique_ptr<QLockFile> claim);
  RecoveryCopy(RecoveryCopy&&) noexcept;
  RecoveryCopy& operator=(RecoveryCopy&&) noexcept;
  ~RecoveryCopy();

  const QString& file() const { return file_; }
  const RecoveryContent& content() const { return content_; }

 private:
  friend class RecoveryStore;
  QString file_;
  RecoveryContent content_;
  std::unique_ptr<QLockFile> claim_;
};

// The bytes of a copy, and back. readRecoveryFile refuses anything but a whole copy.
QByteArray encodeRecoveryCopy(const RecoveryContent& content);
model::Result<RecoveryContent, RecoveryError> decodeRecoveryCopy(const QByteArray& bytes);
model::Result<RecoveryContent, RecoveryError> readRecoveryFile(const QString& file);

// The recovery folder of one running editor. Not thread-safe; one per editor.
class RecoveryStore {
 public:
  // The application's local data folder (QStandardPaths::AppLocalDataLocation) plus
  // "/recovery".
  static QString defaultFolder();

  // Nothing is created until the first write.
  explicit RecoveryStore(QString folder = defaultFolder());
  RecoveryStore(const RecoveryStore&) = delete;
  RecoveryStore& operator=(const RecoveryStore&) = delete;
  // Releases the lock and keeps the copy: work that was not saved stays recoverable.
  ~RecoveryStore();

  const QString& folder() const { return folder_; }
  // This editor's copy, whether written yet or not.
  QString copyFile() const;

  // Replaces this editor's copy with the set as saving would build it now (in memory
  // form, 0 or 1 per byte), the current slot and the file it came from. The first write
  // creates the folder and takes the lock. A failure leaves the previous copy as it was.
  model::Status<RecoveryError> write(const model::ImageSet& asSaved, model::SlotIndex currentSlot,
                                     const QString& sourceFile);

  // Removes this editor's copy (saved, discarded, or closed with nothing unsaved) and
  // releases the lock. Nothing to remove is success.
  model::Status<RecoveryError> remove();

  // The whole copies of editors that no longer run, newest first, each claimed by this
  // store. A copy whose lock a live editor holds, a damaged copy and this editor's own
  // copy are left out. A damaged copy stays on disk: it is not ours to delete. A dead
  // editor's lock without a copy is deleted on the way, with any file its write left.
  std::vector<RecoveryCopy> orphans() const;

  // The damaged copies of editors that no longer run, each claimed by this store, with an
  // empty content: those the user chose to keep (keepDamaged()) are left out while they
  // stay as they were. discard() deletes one.
  std::vector<RecoveryCopy> damagedCopies() const;
  // Keeps a damaged copy and leaves it out of damagedCopies() from now on: a file
  // `<id>.recovery.kept` beside it holds its size and time of change, so a copy that
  // changes is reported again.
  model::Status<RecoveryError> keepDamaged(RecoveryCopy&& copy) const;

  // Deletes an offered copy for good.
  model::Status<RecoveryError> discard(RecoveryCopy&& copy) const;

  // Makes an offered copy this editor's own (restore): it is renamed over this editor's
  // copy, so the work is on disk under one name or the other at every moment.
  model::Status<RecoveryError> adopt(RecoveryCopy&& copy);

 private:
  model::Status<RecoveryError> holdLock();

  QString folder_;
  QString id_;
  std::unique_ptr<QLockFile> lock_;
};

}  // namespace editor
