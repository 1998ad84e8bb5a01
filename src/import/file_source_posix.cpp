#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "import/byte_source.hpp"

namespace bmp {

std::optional<FileSource> FileSource::open(const std::string& path, int* systemError) {
  int unused = 0;
  int& error = systemError ? *systemError : unused;
  // O_NONBLOCK keeps a FIFO from blocking the open; it changes nothing for regular files.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    error = errno;
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = 0;
    ::close(fd);
    return std::nullopt;
  }
  return FileSource(fd, static_cast<std::uint64_t>(info.st_size));
}

FileSource::~FileSource() {
  if (owned_) ::close(handle_);
}

std::size_t FileSource::readAt(std::uint64_t offset, std::span<std::uint8_t> out) {
  // The size was taken when the file was opened, so offset + count fits in off_t.
  const std::size_t count = availableBytes(offset, out.size(), size_);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got =
        ::pread(handle_, out.data() + done, count - done, static_cast<off_t>(offset + done));
    if (got > 0) {
      done += static_cast<std::size_t>(got);
    } else if (got < 0 && errno == EINTR) {
      continue;
    } else {
      break;  // the file shrank or cannot be read: the caller sees a short read
    }
  }
  return done;
}

}  // namespace bmp
