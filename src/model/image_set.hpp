#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/geometry.hpp"
#include "model/slot_catalogue.hpp"

namespace model {

inline constexpr std::size_t kSlotImageSize = kLedCount;                   // 352
inline constexpr std::size_t kRateDisplayModeOffset = kSlotImageSize * kSlotCount;  // 23232
inline constexpr std::size_t kIdleDisplayModeOffset = kRateDisplayModeOffset + 1;   // 23233
inline constexpr std::size_t kImageSetSize = kIdleDisplayModeOffset + 1;            // 23234

// The 66 slot pictures in slot order, each in panel byte order, then the two
// option bytes. In memory every byte is 0 or 1; on disk 1 is written as 0xFF.
using ImageSet = std::array<std::uint8_t, kImageSetSize>;

constexpr std::size_t slotOffset(SlotIndex slot) { return kSlotImageSize * static_cast<std::size_t>(slot); }

// Every non-zero byte becomes `set`: 0xFF for the file, 1 for memory.
inline ImageSet withNonZeroAs(const ImageSet& in, std::uint8_t set) {
  ImageSet out;
  for (std::size_t i = 0; i < in.size(); ++i) out[i] = in[i] != 0 ? set : 0;
  return out;
}

inline ImageSet encodeForDisk(const ImageSet& in) { return withNonZeroAs(in, 0xFF); }
inline ImageSet decodeFromDisk(const ImageSet& in) { return withNonZeroAs(in, 1); }

}  // namespace model
