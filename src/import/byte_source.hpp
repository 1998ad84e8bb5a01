#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// Random-access reads from a file or a buffer, bounded by the data's size. A read that
// would run past the end copies nothing beyond it and reports how much it got, so a
// truncated file is seen as truncated, never read as zeros.
namespace bmp {

// How many of `wanted` bytes from `offset` lie inside data of `size` bytes.
inline std::size_t availableBytes(std::uint64_t offset, std::size_t wanted, std::uint64_t size) {
  if (offset >= size) return 0;
  return static_cast<std::size_t>(std::min<std::uint64_t>(wanted, size - offset));
}

class ByteSource {
 public:
  virtual ~ByteSource() = default;

  virtual std::uint64_t size() const = 0;

  // Copies the bytes of [offset, offset + out.size()) that exist into `out` and returns
  // how many it copied: fewer than asked only at the end of the data, or where the file
  // could not be read, which callers treat alike.
  virtual std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) = 0;

  bool readExact(std::uint64_t offset, std::span<std::uint8_t> out) {
    return readAt(offset, out) == out.size();
  }
};

class MemorySource final : public ByteSource {
 public:
  MemorySource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint64_t size() const override { return size_; }
  std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) override;

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

// A regular file opened read-only; the file is closed when the source goes away,
// whichever way the decoder leaves. The POSIX form reads with pread, the Windows form
// with ReadFile at an offset; each is compiled only on its own system.
class FileSource final : public ByteSource {
 public:
#ifdef _WIN32
  using Handle = void*;  // a Windows HANDLE
#else
  using Handle = int;  // a file descriptor
#endif

  // Nothing when the file cannot be opened for reading or is not a regular file (a
  // directory, a pipe or a device has no picture in it). `path` is UTF-8 on every
  // system. `systemError` (if given) takes the system's error number (errno, or
  // GetLastError() on Windows), or 0 for a file that is not regular.
  static std::optional<FileSource> open(const std::string& path, int* systemError = nullptr);

  FileSource(FileSource&& other) noexcept;
  FileSource& operator=(FileSource&&) = delete;
  ~FileSource() override;

  std::uint64_t size() const override { return size_; }
  std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) override;

 private:
  FileSource(Handle handle, std::uint64_t size) : handle_(handle), size_(size) {}

  Handle handle_;
  bool owned_ = true;  // false once moved from
  std::uint64_t size_;
};

}  // namespace bmp
