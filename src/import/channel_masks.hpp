#pragma once

#include <cstdint>

#include "import/bitmap.hpp"

// Colours of 16-, 24- and 32-bit pixels. Every such pixel goes through masks: a plain
// 16-bit file is 5-5-5, a plain 24- or 32-bit one 8-8-8, so one path serves them all.
namespace bmp {

struct ChannelMasks {
  std::uint32_t red = 0;
  std::uint32_t green = 0;
  std::uint32_t blue = 0;
};

inline constexpr ChannelMasks kMasks555{0x7C00, 0x03E0, 0x001F};
inline constexpr ChannelMasks kMasks888{0xFF0000, 0x00FF00, 0x0000FF};

// Each channel scaled to 0..255. A channel with any of its bits set never becomes 0, even
// from ten bits or more: black means every bit of every channel clear, and nothing else.
// Masks may be empty, overlapping or not contiguous; the fourth byte of a 32-bit pixel
// only counts if a mask says so.
Rgb colourFromMasks(std::uint32_t pixel, const ChannelMasks& masks);

}  // namespace bmp
