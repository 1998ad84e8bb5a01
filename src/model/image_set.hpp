#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "model/geometry.hpp"
#include "model/slot_catalogue.hpp"

namespace model {

inline constexpr std::size_t kSlotImageSize = kLedCount;                            // 352
inline constexpr std::size_t kRateDisplayModeOffset = kSlotImageSize * kSlotCount;  // 23232
inline constexpr std::size_t kIdleDisplayModeOffset = kRateDisplayModeOffset + 1;   // 23233
inline constexpr std::size_t kImageSetSize = kIdleDisplayModeOffset + 1;            // 23234

// The 66 slot pictures in slot order, each in panel byte order, then the two
// option bytes. In memory every byte is 0 or 1; on disk 1 is written as 0xFF.
using ImageSet = std::array<std::uint8_t, kImageSetSize>;

constexpr std::size_t slotOffset(SlotIndex slot) {
  return kSlotImageSize * static_cast<std::size_t>(slot);
}

// 352 LED states, indexed by LedNumber; true is lit.
using LedGrid = std::array<bool, kLedCount>;

// A slot's picture as LED states: lit exactly where its byte is 1.
inline LedGrid slotGrid(const ImageSet& set, SlotIndex slot) {
  const std::size_t base = slotOffset(slot);
  LedGrid grid{};
  for (LedNumber n = 0; n < kLedCount; ++n) grid[n] = set[base + PanelByteOrder[n]] == 1;
  return grid;
}

// Writes the grid into the slot's 352 bytes (1 lit, 0 dark); no other byte changes.
inline void storeSlotGrid(ImageSet& set, SlotIndex slot, const LedGrid& grid) {
  const std::size_t base = slotOffset(slot);
  for (LedNumber n = 0; n < kLedCount; ++n) set[base + PanelByteOrder[n]] = grid[n] ? 1 : 0;
}

// Whether the slot's 352 bytes are the same in both sets.
inline bool sameSlotBytes(const ImageSet& a, const ImageSet& b, SlotIndex slot) {
  const auto from = static_cast<std::ptrdiff_t>(slotOffset(slot));
  return std::equal(a.begin() + from, a.begin() + from + kSlotImageSize, b.begin() + from);
}

// Every non-zero byte becomes `set`: 0xFF for the file, 1 for memory.
inline ImageSet withNonZeroAs(const ImageSet& in, std::uint8_t set) {
  ImageSet out;
  for (std::size_t i = 0; i < in.size(); ++i) out[i] = in[i] != 0 ? set : 0;
  return out;
}

inline ImageSet encodeForDisk(const ImageSet& in) { return withNonZeroAs(in, 0xFF); }
inline ImageSet decodeFromDisk(const ImageSet& in) { return withNonZeroAs(in, 1); }

}  // namespace model
