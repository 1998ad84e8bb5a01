#include "import/byte_source.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace bmp {

namespace {

// How many of `wanted` bytes from `offset` lie inside data of `size` bytes.
std::size_t available(std::uint64_t offset, std::size_t wanted, std::uint64_t size) {
  if (offset >= size) return 0;
  return static_cast<std::size_t>(std::min<std::uint64_t>(wanted, size - offset));
}

}  // namespace

std::size_t MemorySource::readAt(std::uint64_t offset, std::span<std::uint8_t> out) {
  const std::size_t count = available(offset, out.size(), size_);
  if (count > 0) std::memcpy(out.data(), data_ + offset, count);
  return count;
}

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

FileSource::FileSource(FileSource&& other) noexcept : fd_(other.fd_), size_(other.size_) {
  other.fd_ = -1;
}

FileSource::~FileSource() {
  if (fd_ >= 0) ::close(fd_);
}

std::size_t FileSource::readAt(std::uint64_t offset, std::span<std::uint8_t> out) {
  // The size was taken when the file was opened, so offset + count fits in off_t.
  const std::size_t count = available(offset, out.size(), size_);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got =
        ::pread(fd_, out.data() + done, count - done, static_cast<off_t>(offset + done));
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
