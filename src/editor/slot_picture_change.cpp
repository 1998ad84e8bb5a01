#include "editor/slot_picture_change.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace editor {

// A word at a time: bit by bit, packing and unpacking were most of an undo's cost, and
// a press packs two grids. Eight LED states (bytes of 0 or 1) become eight bits with one
// multiplication, which gathers byte i into bit i of the top byte.
PackedGrid pack(const model::LedGrid& grid) {
  static_assert(std::endian::native == std::endian::little);
  static_assert(model::kLedCount % 8 == 0 && sizeof(bool) == 1);
  PackedGrid packed;
  for (model::LedNumber base = model::kLedCount - model::kLedCount % 64; base >= 0; base -= 64) {
    std::uint64_t word = 0;
    const model::LedNumber end = std::min(base + 64, model::kLedCount);
    for (model::LedNumber n = end - 8; n >= base; n -= 8) {
      std::uint64_t states;
      std::memcpy(&states, grid.data() + n, sizeof states);
      word = word << 8 | (states * 0x0102040810204080ULL) >> 56;
    }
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
