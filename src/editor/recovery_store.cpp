#include "editor/recovery_store.hpp"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QUuid>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "file/file_access.hpp"
#include "file/user_folders.hpp"
#include "fileio/file_names.hpp"

namespace editor {
namespace {

constexpr qint64 kSetSize = static_cast<qint64>(model::kImageSetSize);
constexpr qint64 kMagicSize = 8;
const QString kCopySuffix = QStringLiteral(".recovery");
const QString kLockSuffix = QStringLiteral(".lock");

RecoveryError cannotWrite(RecoveryObstacle obstacle, int systemError = 0) {
  return {RecoveryErrorKind::kCannotWrite, systemError, static_cast<std::int64_t>(obstacle)};
}

template <typename T>
void append(QByteArray& out, T value) {
  const T little = qToLittleEndian(value);
  out.append(reinterpret_cast<const char*>(&little), sizeof little);
}

template <typename T>
T take(const char* at) {
  return qFromLittleEndian<T>(at);
}

// A lock that only a dead owner gives up: age never makes it stale (the default of 30 s
// would hand a live editor's copy to the next one started).
std::unique_ptr<QLockFile> lockFor(const QString& file) {
  auto lock = std::make_unique<QLockFile>(file);
  lock->setStaleLockTime(0);
  return lock;
}

RecoveryObstacle lockObstacle(const QLockFile& lock) {
  switch (lock.error()) {
    case QLockFile::LockFailedError:
      return RecoveryObstacle::kLockHeld;
    case QLockFile::PermissionError:
      return RecoveryObstacle::kLockDenied;
    default:
      return RecoveryObstacle::kLock;
  }
}

const QString kKeptSuffix = QStringLiteral(".kept");

// What a kept damaged copy's marker holds: the copy as it was when the user kept it.
QByteArray keptStamp(const QFileInfo& copy) {
  return QByteArray::number(copy.size()) + ' ' +
         QByteArray::number(copy.lastModified().toMSecsSinceEpoch()) + '\n';
}

// A copy of an editor that no longer runs, claimed, and what reading it gave.
struct ClaimedCopy {
  QString file;
  model::Result<RecoveryContent, RecoveryError> content;
  std::unique_ptr<QLockFile> claim;
};

// The copies in `dir` but this editor's own (`ownId`), in name order, each claimed and
// read: one whose lock a live editor holds is left out.
std::vector<ClaimedCopy> claimDeadCopies(const QDir& dir, const QString& ownId) {
  std::vector<ClaimedCopy> claimed;
  for (const QString& name : dir.entryList({u'*' + kCopySuffix}, QDir::Files, QDir::Name)) {
    const QString id = name.chopped(kCopySuffix.size());
    if (id == ownId) continue;
    // Claimed before it is read: the owner may have removed it and let go of the lock
    // between the listing and now.
    auto claim = lockFor(dir.filePath(id + kLockSuffix));
    if (!claim->tryLock(0)) continue;
    const QString file = dir.filePath(name);
    claimed.push_back({file, readRecoveryFile(file), std::move(claim)});
  }
  return claimed;
}

// Nothing to remove is success; otherwise errno says why the file stays (QFile would not).
model::Status<RecoveryError> removeFile(const QString& file) {
  const auto removed = pctfile::removeFile(fileio::fileNameBytes(file));
  if (!removed) return RecoveryError{RecoveryErrorKind::kCannotRemove, removed.error().systemError};
  return model::Done{};
}

}  // namespace

RecoveryCopy::RecoveryCopy(QString file, RecoveryContent content, std::unique_ptr<QLockFile> claim)
    : file_(std::move(file)), content_(std::move(content)), claim_(std::move(claim)) {}
RecoveryCopy::RecoveryCopy(RecoveryCopy&&) noexcept = default;
RecoveryCopy& RecoveryCopy::operator=(RecoveryCopy&&) noexcept = default;
RecoveryCopy::~RecoveryCopy() = default;

QByteArray encodeRecoveryCopy(const RecoveryContent& content) {
  const QByteArray source = content.sourceFile.toUtf8();
  QByteArray out;
  out.reserve(kSetSize + kRecoveryTrailerSize + source.size());
  const model::ImageSet disk = model::encodeForDisk(content.set);
  out.append(reinterpret_cast<const char*>(disk.data()), kSetSize);
  out.append(kRecoveryMagic, kMagicSize);
  append(out, static_cast<quint16>(content.slot));
  append(out, static_cast<qint64>(content.savedAt.toMSecsSinceEpoch()));
  append(out, static_cast<quint32>(source.size()));
  out.append(source);
  return out;
}

model::Result<RecoveryContent, RecoveryError> decodeRecoveryCopy(const QByteArray& bytes) {
  const RecoveryError damaged{RecoveryErrorKind::kDamaged};
  if (bytes.size() < kSetSize + kRecoveryTrailerSize) return damaged;  // too short
  const char* trailer = bytes.constData() + kSetSize;
  if (std::memcmp(trailer, kRecoveryMagic, kMagicSize) != 0) return damaged;  // no trailer
  const auto slot = take<quint16>(trailer + 8);
  const auto savedAt = take<qint64>(trailer + 10);
  const auto sourceSize = take<quint32>(trailer + 18);
  // Both sides are far below 2^62: no overflow.
  if (bytes.size() != kSetSize + kRecoveryTrailerSize + static_cast<qint64>(sourceSize)) {
    return damaged;  // the size does not match the trailer
  }
  if (slot >= model::kSlotCount) return damaged;  // no such slot

  RecoveryContent content;
  for (qint64 i = 0; i < kSetSize; ++i) {
    const auto byte = static_cast<std::uint8_t>(bytes[i]);
    // Saving writes nothing else; any other byte means the copy is not what was written.
    if (byte != 0 && byte != 0xFF) return damaged;
    content.set[i] = byte != 0 ? 1 : 0;
  }
  content.slot = slot;
  content.savedAt = QDateTime::fromMSecsSinceEpoch(savedAt, Qt::UTC);
  content.sourceFile = QString::fromUtf8(trailer + kRecoveryTrailerSize, sourceSize);
  return content;
}

model::Result<RecoveryContent, RecoveryError> readRecoveryFile(const QString& file) {
  auto opened = pctfile::openRegularFile(fileio::fileNameBytes(file));
  if (!opened) return RecoveryError{RecoveryErrorKind::kCannotRead, opened.error().systemError};
  QFile& in = **opened;
  // A name of more than 64 KiB is not one a copy was written with.
  constexpr qint64 kLargest = kSetSize + kRecoveryTrailerSize + 65536;
  if (in.size() > kLargest) return RecoveryError{RecoveryErrorKind::kDamaged};
  const QByteArray bytes = in.read(kLargest + 1);
  if (in.error() != QFileDevice::NoError) {
    return RecoveryError{RecoveryErrorKind::kCannotRead};
  }
  return decodeRecoveryCopy(bytes);
}

QString RecoveryStore::defaultFolder() { return pctfile::recoveryFolder(); }

RecoveryStore::RecoveryStore(QString folder)
    : folder_(std::move(folder)), id_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

RecoveryStore::~RecoveryStore() = default;

QString RecoveryStore::copyFile() const { return folder_ + u'/' + id_ + kCopySuffix; }

model::Status<RecoveryError> RecoveryStore::holdLock() {
  if (lock_) return model::Done{};
  if (!QDir().mkpath(folder_)) {
    return cannotWrite(RecoveryObstacle::kFolder);
  }
  auto lock = lockFor(folder_ + u'/' + id_ + kLockSuffix);
  if (!lock->tryLock(0)) {
    return cannotWrite(lockObstacle(*lock));
  }
  lock_ = std::move(lock);
  return model::Done{};
}

model::Status<RecoveryError> RecoveryStore::write(const model::ImageSet& asSaved,
                                                  model::SlotIndex currentSlot,
                                                  const QString& sourceFile) {
  if (auto locked = holdLock(); !locked) return locked;
  const QByteArray bytes =
      encodeRecoveryCopy({asSaved, currentSlot, sourceFile, QDateTime::currentDateTimeUtc()});
  // Replaced whole or not at all (synced before the rename, so that after a power cut the
  // name still holds a whole copy); never written in place.
  const auto written = pctfile::replaceFileWhole(fileio::fileNameBytes(copyFile()), bytes);
  if (!written) {
    return cannotWrite(RecoveryObstacle::kCopy, written.error().systemError);
  }
  return model::Done{};
}

model::Status<RecoveryError> RecoveryStore::remove() {
  if (auto removed = removeFile(copyFile()); !removed) return removed;
  // Only with the copy gone: a lock released first would let another editor offer it.
  lock_.reset();
  return model::Done{};
}

std::vector<RecoveryCopy> RecoveryStore::orphans() const {
  std::vector<RecoveryCopy> found;
  const QDir dir(folder_);
  // A lock without a copy belongs to an editor that died before its first copy was
  // whole: taking it over and letting go deletes it, together with what its write left.
  for (const QString& name : dir.entryList({u'*' + kLockSuffix}, QDir::Files)) {
    const QString id = name.chopped(kLockSuffix.size());
    if (id == id_ || dir.exists(id + kCopySuffix)) continue;
    const auto claim = lockFor(dir.filePath(name));
    if (!claim->tryLock(0)) continue;
    for (const QString& left :
         dir.entryList({id + kCopySuffix + QStringLiteral(".*")}, QDir::Files)) {
      QFile::remove(dir.filePath(left));
    }
  }
  for (ClaimedCopy& copy : claimDeadCopies(dir, id_)) {
    if (!copy.content) continue;
    found.emplace_back(copy.file, std::move(copy.content).value(), std::move(copy.claim));
  }
  std::sort(found.begin(), found.end(), [](const RecoveryCopy& a, const RecoveryCopy& b) {
    if (a.content().savedAt != b.content().savedAt) {
      return a.content().savedAt > b.content().savedAt;
    }
    return a.file() < b.file();
  });
  return found;
}

std::vector<RecoveryCopy> RecoveryStore::damagedCopies() const {
  std::vector<RecoveryCopy> found;
  const QDir dir(folder_);
  // A marker whose copy is gone marks nothing.
  for (const QString& name : dir.entryList({u'*' + kCopySuffix + kKeptSuffix}, QDir::Files)) {
    if (!dir.exists(name.chopped(kKeptSuffix.size()))) QFile::remove(dir.filePath(name));
  }
  for (ClaimedCopy& copy : claimDeadCopies(dir, id_)) {
    if (copy.content || copy.content.error().kind != RecoveryErrorKind::kDamaged) continue;
    QFile marker(copy.file + kKeptSuffix);
    if (marker.open(QIODevice::ReadOnly) && marker.read(64) == keptStamp(QFileInfo(copy.file))) {
      continue;
    }
    found.emplace_back(copy.file, RecoveryContent{}, std::move(copy.claim));
  }
  return found;
}

model::Status<RecoveryError> RecoveryStore::keepDamaged(RecoveryCopy&& copy) const {
  const RecoveryCopy claimed = std::move(copy);
  const auto written = pctfile::replaceFileWhole(fileio::fileNameBytes(claimed.file() + kKeptSuffix),
                                                 keptStamp(QFileInfo(claimed.file())));
  if (!written) return cannotWrite(RecoveryObstacle::kCopy, written.error().systemError);
  return model::Done{};
}

model::Status<RecoveryError> RecoveryStore::discard(RecoveryCopy&& copy) const {
  const RecoveryCopy claimed = std::move(copy);  // the claim ends with this function
  if (auto removed = removeFile(claimed.file()); !removed) return removed;
  QFile::remove(claimed.file() + kKeptSuffix);
  return model::Done{};
}

model::Status<RecoveryError> RecoveryStore::adopt(RecoveryCopy&& copy) {
  const RecoveryCopy claimed = std::move(copy);
  if (auto locked = holdLock(); !locked) return locked;
  // One rename replaces this editor's copy in one step; QFile::rename would refuse to.
  const auto renamed = pctfile::renameOver(fileio::fileNameBytes(claimed.file()),
                                           fileio::fileNameBytes(copyFile()));
  if (!renamed) {
    const int error = renamed.error().systemError;
    if (error == ENOENT) return RecoveryError{RecoveryErrorKind::kGone, error};
    return cannotWrite(RecoveryObstacle::kCopy, error);
  }
  return model::Done{};
}

}  // namespace editor
