#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <random>

#include "file/file_access.hpp"

namespace pctfile {
namespace {

using Status = model::Status<FileError>;

FileError systemError(FileErrorKind kind, int error) { return {kind, error}; }

// Whatever fails once the target is open is a failed write.
Status writeFailed(int error) { return systemError(FileErrorKind::kCannotWrite, error); }

// Closes a descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now, for the error a delayed write can still bring.
  Status close() {
    const int result = ::close(fd_);
    fd_ = -1;
    if (result != 0) return writeFailed(errno);
    return model::Done{};
  }

 private:
  int fd_;
};

// A short write is retried, so a full disk is seen as ENOSPC rather than as a count that
// nobody checks. `written`, where given, counts the bytes that reached the file, even on
// failure.
Status writeAll(int fd, const QByteArray& bytes, qsizetype* written = nullptr) {
  qsizetype done = 0;
  Status status = model::Done{};
  while (done < bytes.size()) {
    const ssize_t wrote = ::write(fd, bytes.constData() + done, bytes.size() - done);
    if (wrote > 0) {
      done += wrote;
    } else if (wrote < 0 && errno != EINTR) {
      status = writeFailed(errno);
      break;
    } else if (wrote == 0) {
      status = writeFailed(EIO);
      break;
    }
  }
  if (written) *written = done;
  return status;
}

Status sync(int fd) {
  if (::fsync(fd) != 0) return writeFailed(errno);
  return model::Done{};
}

void clearNonBlocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

QByteArray folderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// The file a chain of symbolic links leads to, which may not exist yet; the path itself
// when it is no link. Replacing the link would cut it from the file it named.
QByteArray linkTarget(const QByteArray& path) {
  QByteArray resolved = path;
  char target[PATH_MAX];
  for (int depth = 0; depth < 40; ++depth) {
    const ssize_t length = ::readlink(resolved.constData(), target, sizeof target);
    if (length <= 0 || length == static_cast<ssize_t>(sizeof target)) break;
    const QByteArray link(target, length);
    resolved = link.startsWith('/') ? link : folderOf(resolved) + '/' + link;
  }
  return resolved;
}

// A name beside the target, not taken yet, for the file that replaces it.
QByteArray standInName() {
  static std::mt19937_64 random{std::random_device{}()};
  return ".pct-" + QByteArray::number(static_cast<qulonglong>(random()), 16) + ".tmp";
}

// A new file beside the target, under a name not taken yet; -1 with errno set on failure.
int createStandIn(int dir, mode_t mode, QByteArray& name) {
  int created = -1;
  for (int attempt = 0; attempt < 100 && created < 0; ++attempt) {
    name = standInName();
    created =
        ::openat(dir, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
    if (created < 0 && errno != EEXIST) break;
  }
  return created;
}

// The stand-in takes the old file's owner and group where the system allows: so root
// replacing a user's set leaves it the user's. Without the right (not root, a group the
// user is not in) it stays the writer's, as a new file would be.
Status keepOwner(int fd, const struct stat& old) {
  struct stat fresh {};
  if (::fstat(fd, &fresh) != 0) return writeFailed(errno);
  if (fresh.st_uid == old.st_uid && fresh.st_gid == old.st_gid) return model::Done{};
  if (::fchown(fd, old.st_uid, old.st_gid) == 0) return model::Done{};
  if (errno == EPERM && ::geteuid() != 0) return model::Done{};
  return writeFailed(errno);
}

// The stand-in's bytes, and the old file's owner, group and mode, all on disk.
Status fillStandIn(Descriptor& fd, const QByteArray& bytes, const struct stat* old) {
  if (auto written = writeAll(fd.get(), bytes); !written) return written;
  if (old) {
    if (auto owned = keepOwner(fd.get(), *old); !owned) return owned;
    // After the owner: a change of owner clears the set-user-ID and set-group-ID bits.
    if (::fchmod(fd.get(), old->st_mode & 07777) != 0) return writeFailed(errno);
  }
  if (auto synced = sync(fd.get()); !synced) return synced;
  return fd.close();
}

QByteArray inFolder(const QByteArray& folder, const QByteArray& name) {
  return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// The new content of a target written in place, already written whole beside it.
struct Aside {
  QByteArray folder;
  QByteArray name;  // empty where the folder takes no new file: nothing was written aside
};

// Fails, leaving nothing behind, where the new content does not fit beside the target: a
// size limit or a full disk is found before the target is touched.
model::Result<Aside, FileError> writeAside(const QByteArray& target, const QByteArray& bytes) {
  Aside aside{folderOf(target), {}};
  Descriptor dir(::open(aside.folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return aside;
  QByteArray name;
  Descriptor fd(createStandIn(dir.get(), 0600, name));
  if (fd.get() < 0) {
    if (errno == EACCES || errno == EPERM) return aside;
    return writeFailed(errno).error();
  }
  if (auto filled = fillStandIn(fd, bytes, nullptr); !filled) {
    ::unlinkat(dir.get(), name.constData(), 0);
    return filled.error();
  }
  aside.name = name;
  return aside;
}

void dropAside(const Aside& aside) {
  if (!aside.name.isEmpty()) ::unlink(inFolder(aside.folder, aside.name).constData());
}

// Gives the copy aside a name the user can find beside the target ("t.new.pct" for
// "t.pct") where one is free, never replacing a file; its path either way.
QByteArray keepAside(const Aside& aside, const QByteArray& target) {
  const QByteArray base = target.mid(target.lastIndexOf('/') + 1);
  const qsizetype dot = base.lastIndexOf('.');
  const QByteArray stem = dot > 0 ? base.left(dot) : base;
  const QByteArray suffix = dot > 0 ? base.mid(dot) : QByteArray();
  const QByteArray from = inFolder(aside.folder, aside.name);
  for (int n = 1; n <= 9; ++n) {
    const QByteArray kept =
        inFolder(aside.folder, stem + ".new" + (n > 1 ? QByteArray::number(n) : "") + suffix);
    if (::link(from.constData(), kept.constData()) == 0) {
      ::unlink(from.constData());
      return kept;
    }
    if (errno != EEXIST) break;
  }
  return from;
}

// The bytes that writing `length` bytes from the start would cover, to put them back;
// nothing where the file cannot be read (a write-only file).
std::optional<QByteArray> oldBytes(const QByteArray& path, const struct stat& info,
                                   qsizetype length) {
  Descriptor fd(::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  struct stat opened {};
  if (fd.get() < 0 || ::fstat(fd.get(), &opened) != 0 || opened.st_dev != info.st_dev ||
      opened.st_ino != info.st_ino) {
    return std::nullopt;
  }
  QByteArray bytes(std::min<qint64>(length, info.st_size), Qt::Uninitialized);
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::pread(fd.get(), bytes.data() + done, bytes.size() - done, done);
    if (got > 0) {
      done += got;
    } else if (got == 0 || errno != EINTR) {
      return std::nullopt;
    }
  }
  return bytes;
}

// Undoes a write in place that reached `touched` bytes: the old bytes and the old size.
bool putBack(int fd, const std::optional<QByteArray>& old, qsizetype touched, off_t oldSize) {
  if (touched > 0) {
    if (!old) return false;
    const QByteArray bytes = old->left(touched);
    qsizetype done = 0;
    while (done < bytes.size()) {
      const ssize_t wrote = ::pwrite(fd, bytes.constData() + done, bytes.size() - done, done);
      if (wrote > 0) {
        done += wrote;
      } else if (wrote == 0 || errno != EINTR) {
        return false;
      }
    }
  }
  return ::ftruncate(fd, oldSize) == 0 && ::fsync(fd) == 0;
}

// A regular file written into: the new content goes beside it first, and a failure once
// the file is touched puts the old bytes back, so no one finds it half new, half old.
Status overwrite(Descriptor& fd, const QByteArray& path, const struct stat& info,
                 const QByteArray& bytes) {
  const auto aside = writeAside(linkTarget(path), bytes);
  if (!aside) return aside.error();
  const std::optional<QByteArray> old = oldBytes(path, info, bytes.size());

  qsizetype touched = 0;
  Status done = model::Done{};
  if (!bytes.isEmpty() && ::fallocate(fd.get(), FALLOC_FL_KEEP_SIZE, 0, bytes.size()) != 0 &&
      errno != EOPNOTSUPP && errno != ENOSYS) {
    done = writeFailed(errno);
  }
  if (done) done = writeAll(fd.get(), bytes, &touched);
  if (done) done = sync(fd.get());
  if (done && ::ftruncate(fd.get(), bytes.size()) != 0) done = writeFailed(errno);
  if (done) {
    dropAside(*aside);
    // Past the truncation the file holds the new content whole: a failure now is
    // reported, with nothing to put back.
    if (bytes.size() < info.st_size) done = sync(fd.get());
    if (done) done = fd.close();
    return done;
  }

  FileError failure = done.error();
  const bool restored = putBack(fd.get(), old, touched, info.st_size);
  if (aside->name.isEmpty()) {
    if (!restored) failure.kind = FileErrorKind::kOldContentLost;
    return failure;
  }
  failure.kind = restored ? FileErrorKind::kNewContentKeptAside : FileErrorKind::kOldContentLost;
  failure.keptCopy = keepAside(*aside, linkTarget(path));
  return failure;
}

Status writeInPlace(const QByteArray& path, const std::function<QByteArray()>& content) {
  // Without O_NONBLOCK, opening a FIFO waits for a reader that may never come.
  Descriptor fd(::open(path.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.get() < 0) {
    if (errno == ENXIO) return systemError(FileErrorKind::kNoReader, ENXIO);
    return systemError(FileErrorKind::kCannotOpenForWrite, errno);
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return systemError(FileErrorKind::kCannotOpenForWrite, errno);
  clearNonBlocking(fd.get());  // a reader that drains slowly is waited for, as by any writer

  const QByteArray bytes = content();
  if (S_ISREG(info.st_mode)) return overwrite(fd, path, info, bytes);
  if (auto written = writeAll(fd.get(), bytes); !written) return written;
  return fd.close();
}

// `inPlaceAllowed`: where the folder takes no new file, a writable target may be written
// in place instead.
Status replace(const QByteArray& path, const std::function<QByteArray()>& content,
               bool inPlaceAllowed) {
  const QByteArray target = linkTarget(path);
  const qsizetype slash = target.lastIndexOf('/');
  const QByteArray base = target.mid(slash + 1);
  // Every name below is taken relative to the folder, so no name needs spelling twice.
  Descriptor dir(::open(folderOf(target).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return systemError(FileErrorKind::kCannotOpenForWrite, errno);
  struct stat old {};
  const bool exists = ::fstatat(dir.get(), base.constData(), &old, 0) == 0;
  // A write-protected file is refused, as the user expects, although a rename could
  // replace it.
  if (exists && ::faccessat(dir.get(), base.constData(), W_OK, AT_EACCESS) != 0) {
    return systemError(FileErrorKind::kCannotOpenForWrite, errno);
  }

  QByteArray standIn;
  // A new file gets 0666 less the umask, as any new file does. A replacement stays
  // private until it has the old file's mode (below), which may be stricter.
  const int created = createStandIn(dir.get(), exists ? 0600 : 0666, standIn);
  if (created < 0) {
    // In a folder where no file can be added beside the target, a writable target is
    // written in place: the save still works, and a failure is still reported.
    if (errno == EACCES && exists && inPlaceAllowed) return writeInPlace(target, content);
    return systemError(FileErrorKind::kCannotOpenForWrite, errno);
  }
  Descriptor fd(created);

  Status done = fillStandIn(fd, content(), exists ? &old : nullptr);
  if (done && ::renameat(dir.get(), standIn.constData(), dir.get(), base.constData()) != 0) {
    done = writeFailed(errno);
  }
  if (!done) ::unlinkat(dir.get(), standIn.constData(), 0);
  return done;
}

}  // namespace

model::Result<fileio::RegularFile, FileError> openForReading(const QByteArray& path) {
  auto file = fileio::RegularFile::open(path.toStdString());
  if (file) return std::move(file).value();
  const fileio::Error& error = file.error();
  switch (error.kind) {
    case fileio::ErrorKind::kNotARegularFile:
      return FileError{FileErrorKind::kNotARegularFile};
    case fileio::ErrorKind::kCannotRead:
      return FileError{FileErrorKind::kCannotRead, error.systemError};
    case fileio::ErrorKind::kCannotOpen:
      break;
  }
  return FileError{FileErrorKind::kCannotOpenForRead, error.systemError};
}

model::Result<std::unique_ptr<QFile>, FileError> openRegularFile(const QByteArray& path) {
  auto opened = openForReading(path);
  if (!opened) return opened.error();
  auto file = std::make_unique<QFile>();
  const int fd = opened->release();
  if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return FileError{FileErrorKind::kCannotOpenForRead};
  }
  return file;
}

model::Status<FileError> writeFileSafely(const QByteArray& path,
                                         const std::function<QByteArray()>& content) {
  struct stat info {};
  if (::stat(path.constData(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return systemError(FileErrorKind::kCannotOpenForWrite, EISDIR);
    // Replacing would turn a FIFO or a device into a plain file, or cut a hard link.
    if (!S_ISREG(info.st_mode) || info.st_nlink > 1) return writeInPlace(path, content);
  }
  return replace(path, content, true);
}

model::Status<FileError> replaceFileWhole(const QByteArray& path, const QByteArray& content) {
  return replace(
      path, [&] { return content; }, false);
}

bool isSameFile(const QByteArray& first, const QByteArray& second) {
  struct stat a {};
  struct stat b {};
  return ::stat(first.constData(), &a) == 0 && ::stat(second.constData(), &b) == 0 &&
         a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

model::Status<FileError> renameOver(const QByteArray& from, const QByteArray& to) {
  if (::rename(from.constData(), to.constData()) != 0) return writeFailed(errno);
  return model::Done{};
}

model::Status<FileError> removeFile(const QByteArray& path) {
  if (::unlink(path.constData()) != 0 && errno != ENOENT && errno != ENOTDIR)
    return writeFailed(errno);
  return model::Done{};
}

}  // namespace pctfile
