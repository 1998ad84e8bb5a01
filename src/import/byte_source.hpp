#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "fileio/regular_file.hpp"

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

// An opened regular file as a source. A read the system refuses is seen as the end of
// the data, so a picture that cannot be read whole is reported as cut short.
class FileSource final : public ByteSource {
 public:
  explicit FileSource(fileio::RegularFile& file) : file_(file) {}

  std::uint64_t size() const override { return file_.size(); }
  std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) override;

 private:
  fileio::RegularFile& file_;
};

}  // namespace bmp
