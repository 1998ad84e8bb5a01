#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// Random-access reads from a file or a buffer, bounded by the data's size. A read that
// would run past the end copies nothing beyond it and reports how much it got, so a
// truncated file is seen as truncated, never read as zeros.
namespace bmp {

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

// A regular file opened read-only; the descriptor is closed when the source goes away,
// whichever way the decoder leaves.
class FileSource final : public ByteSource {
 public:
  // `systemError` (if given) takes the system's error number, or 0 for a file that is not
  // regular.
  // Nothing when the file cannot be opened for reading or is not a regular file (a
  // directory, a pipe or a device has no picture in it).
  static std::optional<FileSource> open(const std::string& path, int* systemError = nullptr);

  FileSource(FileSource&& other) noexcept;
  FileSource& operator=(FileSource&&) = delete;
  ~FileSource() override;

  std::uint64_t size() const override { return size_; }
  std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) override;

 private:
  FileSource(int fd, std::uint64_t size) : fd_(fd), size_(size) {}

  int fd_;
  std::uint64_t size_;
};

}  // namespace bmp
