#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "fileio/regular_file.hpp"

namespace fileio {

model::Result<RegularFile, Error> RegularFile::open(const std::string& path) {
  // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; a regular file
  // ignores it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return Error{ErrorKind::kCannotOpen, errno};
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    return Error{ErrorKind::kCannotOpen, error};
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    // A folder opens read-only here; said as the system says it where a folder is written.
    if (S_ISDIR(info.st_mode)) return Error{ErrorKind::kCannotOpen, EISDIR};
    return Error{ErrorKind::kNotARegularFile};
  }
  // Whoever takes the handle later reads as from any file, waiting where a read waits.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return RegularFile(fd, static_cast<std::uint64_t>(info.st_size));
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : handle_(other.handle_), owned_(other.owned_), size_(other.size_) {
  other.owned_ = false;
}

RegularFile::~RegularFile() {
  if (owned_) ::close(handle_);
}

model::Result<std::size_t, Error> RegularFile::readAt(std::uint64_t offset,
                                                      std::span<std::uint8_t> out) {
  // Never past the size taken at the open, so offset + count fits in off_t.
  const std::size_t count =
      offset >= size_ ? 0 : static_cast<std::size_t>(std::min<std::uint64_t>(out.size(), size_ - offset));
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got =
        ::pread(handle_, out.data() + done, count - done, static_cast<off_t>(offset + done));
    if (got > 0) {
      done += static_cast<std::size_t>(got);
    } else if (got == 0) {
      break;  // the file shrank
    } else if (errno != EINTR) {
      return Error{ErrorKind::kCannotRead, errno};
    }
  }
  return done;
}

}  // namespace fileio
