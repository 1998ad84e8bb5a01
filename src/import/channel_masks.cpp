#include "import/channel_masks.hpp"

#include <bit>

namespace bmp {

namespace {

std::uint8_t channel(std::uint32_t pixel, std::uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const std::uint64_t top = mask >> shift;  // the value with every bit of the mask set
  const std::uint64_t value = (pixel & mask) >> shift;
  if (value == 0) return 0;
  // value <= top < 2^32, so value * 255 fits easily in 64 bits.
  const std::uint64_t scaled = (value * 255 + top / 2) / top;
  return static_cast<std::uint8_t>(scaled == 0 ? 1 : scaled);
}

}  // namespace

Rgb colourFromMasks(std::uint32_t pixel, const ChannelMasks& masks) {
  return {channel(pixel, masks.red), channel(pixel, masks.green), channel(pixel, masks.blue)};
}

}  // namespace bmp
