/*
 * Copies bytes from memory or an opened file, turning a refused file read into a count of 0, so
 * callers need only compare counts.
 */
#include "import/byte_source.hpp"

#include <cstring>

namespace bmp {

std::size_t MemorySource::readAt(std::uint64_t offset, std::span<std::uint8_t> out) {
  const std::size_t count = availableBytes(offset, out.size(), size_);
  if (count > 0) std::memcpy(out.data(), data_ + offset, count);
  return count;
}

std::size_t FileSource::readAt(std::uint64_t offset, std::span<std::uint8_t> out) {
  const auto got = file_.readAt(offset, out);
  return got ? *got : 0;
}

}  // namespace bmp
