#include "editor/slot_picture_change.hpp"

#include <algorithm>
#include <cstdint>

namespace editor {

// A word at a time: bit by bit, packing and unpacking were most of an undo's cost.
PackedGrid pack(const model::LedGrid& grid) {
  PackedGrid packed;
  for (model::LedNumber base = model::kLedCount - model::kLedCount % 64; base >= 0; base -= 64) {
    std::uint64_t word = 0;
    const model::LedNumber end = std::min(base + 64, model::kLedCount);
    for (model::LedNumber n = end - 1; n >= base; --n) word = word << 1 | (grid[n] ? 1 : 0);
    packed <<= 64;
    packed |= PackedGrid(word);
  }
  return packed;
}

model::LedGrid unpack(const PackedGrid& packed) {
  // The eight LED states of every byte value, lowest bit first.
  static constexpr auto kBytes = [] {
    std::array<std::array<bool, 8>, 256> table{};
    for (int value = 0; value < 256; ++value) {
      for (int bit = 0; bit < 8; ++bit) table[value][bit] = (value >> bit & 1) != 0;
    }
    return table;
  }();
  static_assert(model::kLedCount % 8 == 0);
  model::LedGrid grid;
  const PackedGrid low(~std::uint64_t{0});
  for (model::LedNumber base = 0; base < model::kLedCount; base += 64) {
    std::uint64_t word = ((packed >> base) & low).to_ullong();
    const model::LedNumber end = std::min(base + 64, model::kLedCount);
    for (model::LedNumber n = base; n < end; n += 8, word >>= 8) {
      std::copy_n(kBytes[word & 0xFF].begin(), 8, grid.begin() + n);
    }
  }
  return grid;
}

std::vector<SlotPictureChange> changedSlots(const SlotPictures& before, const SlotPictures& after) {
  std::bitset<model::kSlotCount> differ;
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    differ[slot] = before[slot] != after[slot];
  }
  std::vector<SlotPictureChange> changes;
  changes.reserve(differ.count());
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    if (differ[slot]) changes.push_back({slot, pack(before[slot]), pack(after[slot])});
  }
  return changes;
}

}  // namespace editor
