#include "import/byte_source.hpp"

#include <cstring>

namespace bmp {

std::size_t MemorySource::readAt(std::uint64_t offset, std::span<std::uint8_t> out) {
  const std::size_t count = availableBytes(offset, out.size(), size_);
  if (count > 0) std::memcpy(out.data(), data_ + offset, count);
  return count;
}

FileSource::FileSource(FileSource&& other) noexcept
    : handle_(other.handle_), owned_(other.owned_), size_(other.size_) {
  other.owned_ = false;
}

}  // namespace bmp
