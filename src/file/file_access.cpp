#include "file/file_access.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace pctfile {
namespace {

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

FileError systemError(FileErrorKind kind, int error) { return {kind, 0, systemReason(error)}; }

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
  // Closes now, for the error a delayed write can still bring; 0 when there was none.
  int close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// 0, or the errno of the write that failed. A short write is retried, so a full disk is
// seen as ENOSPC rather than as a count that nobody checks.
int writeAll(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = ::write(fd, bytes.constData() + done, bytes.size() - done);
    if (wrote > 0) {
      done += wrote;
    } else if (wrote < 0 && errno != EINTR) {
      return errno;
    } else if (wrote == 0) {
      return EIO;
    }
  }
  return 0;
}

int sync(int fd) { return ::fsync(fd) == 0 ? 0 : errno; }

void clearNonBlocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

model::Status<FileError> writeInPlace(const QByteArray& path,
                                      const std::function<QByteArray()>& content) {
  // Without O_NONBLOCK, opening a FIFO waits for a reader that may never come.
  Descriptor fd(::open(path.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.get() < 0) {
    if (errno == ENXIO) {
      return FileError{FileErrorKind::kCannotOpenForWrite, 0,
                       QStringLiteral("no process is reading from the FIFO")};
    }
    return systemError(FileErrorKind::kCannotOpenForWrite, errno);
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return systemError(FileErrorKind::kCannotOpenForWrite, errno);
  clearNonBlocking(fd.get());  // a reader that drains slowly is waited for, as by any writer

  const QByteArray bytes = content();
  const bool regular = S_ISREG(info.st_mode);
  if (regular && !bytes.isEmpty() &&
      ::fallocate(fd.get(), FALLOC_FL_KEEP_SIZE, 0, bytes.size()) != 0 && errno != EOPNOTSUPP &&
      errno != ENOSYS) {
    return systemError(FileErrorKind::kCannotWrite, errno);
  }
  int error = writeAll(fd.get(), bytes);
  if (error == 0 && regular) {
    if (::ftruncate(fd.get(), bytes.size()) != 0) error = errno;
    if (error == 0) error = sync(fd.get());
  }
  if (error == 0) error = fd.close();
  if (error != 0) return systemError(FileErrorKind::kCannotWrite, error);
  return model::Done{};
}

model::Status<FileError> replace(const QString& name, const std::function<QByteArray()>& content) {
  // QSaveFile refuses a target that exists and may not be written, as the user
  // expects of a write-protected file, although replacing it by rename would work.
  QSaveFile file(name);
  // In a folder where no file can be added beside the target, a writable target is
  // written in place: the save still works, and a failure is still reported.
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return FileError{FileErrorKind::kCannotOpenForWrite, 0, file.errorString()};
  }
  const QByteArray bytes = content();
  // Written through the descriptor: QSaveFile's own buffered write can fail unseen and
  // still commit (Qt 6.4), which would replace a good file with a truncated one.
  int error = writeAll(file.handle(), bytes);
  if (error == 0) error = sync(file.handle());
  if (error != 0) {
    file.cancelWriting();
    return systemError(FileErrorKind::kCannotWrite, error);
  }
  if (!file.commit()) return FileError{FileErrorKind::kCannotWrite, 0, file.errorString()};
  return model::Done{};
}

// Qt spells names in the locale's encoding, and a name that is not valid there (a byte
// 0xFF under UTF-8) comes back from it as another name. So QSaveFile writes a stand-in
// whose name it can spell, in the same folder, which then takes the target's name in one
// rename: the replace stays as safe as for any other name.
model::Status<FileError> replaceUnderStandIn(const QByteArray& path,
                                             const std::function<QByteArray()>& content) {
  const qsizetype slash = path.lastIndexOf('/');
  const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? "/" : path.left(slash);
  const QByteArray base = path.mid(slash + 1);
  Descriptor dir(::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return systemError(FileErrorKind::kCannotOpenForWrite, errno);
  struct stat target {};
  const bool exists = ::fstatat(dir.get(), base.constData(), &target, 0) == 0;
  if (exists && ::faccessat(dir.get(), base.constData(), W_OK, AT_EACCESS) != 0) {
    return systemError(FileErrorKind::kCannotOpenForWrite, errno);
  }
  const QByteArray standIn =
      ".pct-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + ".tmp";
  // /proc/self/fd names the folder even when its own path cannot be spelled either.
  const QString standInPath =
      QStringLiteral("/proc/self/fd/%1/%2").arg(dir.get()).arg(QLatin1String(standIn));
  if (const auto written = replace(standInPath, content); !written) return written;
  if (exists) ::fchmodat(dir.get(), standIn.constData(), target.st_mode & 07777, 0);
  if (::renameat(dir.get(), standIn.constData(), dir.get(), base.constData()) != 0) {
    const int error = errno;
    ::unlinkat(dir.get(), standIn.constData(), 0);
    return systemError(FileErrorKind::kCannotWrite, error);
  }
  return model::Done{};
}

}  // namespace

model::Result<std::unique_ptr<QFile>, FileError> openRegularFile(const QByteArray& path) {
  // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; a regular file
  // ignores it.
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return systemError(FileErrorKind::kCannotOpenForRead, errno);
  struct stat info {};
  const int statError = ::fstat(fd, &info) == 0 ? 0 : errno;
  if (statError != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    if (statError != 0) return systemError(FileErrorKind::kCannotOpenForRead, statError);
    if (S_ISDIR(info.st_mode)) return systemError(FileErrorKind::kCannotOpenForRead, EISDIR);
    return FileError{FileErrorKind::kNotARegularFile, 0, {}};
  }
  clearNonBlocking(fd);
  auto file = std::make_unique<QFile>();
  if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return FileError{FileErrorKind::kCannotOpenForRead, 0, file->errorString()};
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
  const QString name = QFile::decodeName(path);
  if (QFile::encodeName(name) == path) return replace(name, content);
  return replaceUnderStandIn(path, content);
}

}  // namespace pctfile
