#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "file/safe_write_calls.hpp"

namespace pctfile::calls {
namespace {

int fdOf(const OpenFile& file) { return static_cast<int>(file.handle()); }

int errorOf(int result) { return result == 0 ? 0 : errno; }

}  // namespace

OpenFile::~OpenFile() {
  if (isOpen()) ::close(static_cast<int>(handle_));
}

int OpenFile::close() {
  const int result = ::close(static_cast<int>(std::exchange(handle_, kNone)));
  return errorOf(result);
}

int inspect(const QByteArray& path, Node& node) {
  struct stat info {};
  node = Node{};
  if (::stat(path.constData(), &info) != 0) return 0;
  node.mode = info.st_mode & 07777;
  node.owner = info.st_uid;
  node.group = info.st_gid;
  if (S_ISDIR(info.st_mode)) {
    node.kind = NodeKind::kFolder;
  } else if (!S_ISREG(info.st_mode) || info.st_nlink > 1) {
    node.kind = NodeKind::kInPlace;
  } else {
    node.kind = NodeKind::kRegular;
  }
  return 0;
}

int mayReplace(const QByteArray& path) {
  return errorOf(::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS));
}

QByteArray linkTarget(const QByteArray& path) {
  QByteArray resolved = path;
  char target[PATH_MAX];
  for (int depth = 0; depth < 40; ++depth) {
    const ssize_t length = ::readlink(resolved.constData(), target, sizeof target);
    if (length <= 0 || length == static_cast<ssize_t>(sizeof target)) break;
    const QByteArray link(target, length);
    const qsizetype slash = resolved.lastIndexOf('/');
    resolved = link.startsWith('/') || slash < 0 ? link : resolved.left(slash + 1) + link;
  }
  return resolved;
}

qsizetype lastSeparator(const QByteArray& path) { return path.lastIndexOf('/'); }

QByteArray inFolder(const QByteArray& folder, const QByteArray& name) {
  return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

int createNew(const QByteArray& path, bool replacing, OpenFile& file) {
  // A new file gets 0666 less the umask, as any new file does. A replacement stays
  // private until it has the old file's mode, which may be stricter.
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                        replacing ? 0600 : 0666);
  if (fd < 0) return errno;
  file = OpenFile(fd);
  return 0;
}

int openInPlace(const QByteArray& path, InPlace& opened) {
  // Without O_NONBLOCK, opening a FIFO waits for a reader that may never come.
  const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return errno;
  opened.file = OpenFile(fd);
  struct stat info {};
  if (::fstat(fd, &info) != 0) return errno;
  // A reader that drains slowly is waited for, as by any writer.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return errno;
  opened.regular = S_ISREG(info.st_mode);
  opened.size = info.st_size;
  return 0;
}

int writeAll(const OpenFile& file, const QByteArray& bytes) {
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t wrote = ::write(fdOf(file), bytes.constData() + done, bytes.size() - done);
    if (wrote > 0) {
      done += wrote;
    } else if (wrote == 0) {
      return EIO;
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

int writeAt(const OpenFile& file, qint64 offset, const QByteArray& bytes, qsizetype* written) {
  qsizetype done = 0;
  int error = 0;
  while (done < bytes.size() && error == 0) {
    const ssize_t wrote =
        ::pwrite(fdOf(file), bytes.constData() + done, bytes.size() - done, offset + done);
    if (wrote > 0) {
      done += wrote;
    } else if (wrote == 0) {
      error = EIO;
    } else if (errno != EINTR) {
      error = errno;
    }
  }
  if (written) *written = done;
  return error;
}

int reserve(const OpenFile& file, qint64 size) {
  if (size == 0 || ::fallocate(fdOf(file), FALLOC_FL_KEEP_SIZE, 0, size) == 0) return 0;
  return errno == EOPNOTSUPP || errno == ENOSYS ? 0 : errno;
}

int truncate(const OpenFile& file, qint64 size) { return errorOf(::ftruncate(fdOf(file), size)); }

int sync(const OpenFile& file) { return errorOf(::fsync(fdOf(file))); }

std::optional<QByteArray> readStart(const InPlace& opened, const QByteArray& path,
                                    qsizetype length) {
  // The file is open for writing only: it is opened again, and must be the same file.
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  const OpenFile reading(fd);
  struct stat written {};
  struct stat read {};
  if (fd < 0 || ::fstat(fdOf(opened.file), &written) != 0 || ::fstat(fd, &read) != 0 ||
      read.st_dev != written.st_dev || read.st_ino != written.st_ino) {
    return std::nullopt;
  }
  QByteArray bytes(std::min<qint64>(length, opened.size), Qt::Uninitialized);
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::pread(fd, bytes.data() + done, bytes.size() - done, done);
    if (got > 0) {
      done += got;
    } else if (got == 0 || errno != EINTR) {
      return std::nullopt;
    }
  }
  return bytes;
}

int keepPermissions(const OpenFile& file, const Node& old) {
  // The owner and group where the system allows: so root replacing a user's set leaves it
  // the user's. Without the right (not root, a group the user is not in) it stays the
  // writer's, as a new file would be.
  struct stat fresh {};
  if (::fstat(fdOf(file), &fresh) != 0) return errno;
  if ((fresh.st_uid != old.owner || fresh.st_gid != old.group) &&
      ::fchown(fdOf(file), old.owner, old.group) != 0 && (errno != EPERM || ::geteuid() == 0)) {
    return errno;
  }
  // After the owner: a change of owner clears the set-user-ID and set-group-ID bits.
  return errorOf(::fchmod(fdOf(file), old.mode));
}

int replaceWith(const QByteArray& replacement, const QByteArray& target, bool) {
  return errorOf(::rename(replacement.constData(), target.constData()));
}

int moveToFreeName(const QByteArray& from, const QByteArray& to) {
  if (::link(from.constData(), to.constData()) != 0) return errno;
  // Should this fail, the copy keeps its first name as well, which harms nothing.
  static_cast<void>(::unlink(from.constData()));
  return 0;
}

int renameOver(const QByteArray& from, const QByteArray& to) {
  return errorOf(::rename(from.constData(), to.constData()));
}

int remove(const QByteArray& path) { return errorOf(::unlink(path.constData())); }

bool sameFile(const QByteArray& first, const QByteArray& second) {
  struct stat a {};
  struct stat b {};
  return ::stat(first.constData(), &a) == 0 && ::stat(second.constData(), &b) == 0 &&
         a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

int descriptorOf(fileio::RegularFile&& file) { return file.release(); }

void closeDescriptor(int descriptor) {
  // Read-only: closing it loses nothing, whatever it says.
  static_cast<void>(::close(descriptor));
}

}  // namespace pctfile::calls
