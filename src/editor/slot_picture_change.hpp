#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "model/image_set.hpp"

// What a history step keeps of a slot's picture: its LEDs before and after, packed.
namespace editor {

// 44 bytes instead of 352 bools: a full history stays small.
using PackedGrid = std::bitset<model::kLedCount>;
PackedGrid pack(const model::LedGrid& grid);
model::LedGrid unpack(const PackedGrid& packed);

// One slot's picture before and after.
struct SlotPictureChange {
  model::SlotIndex slot = 0;
  PackedGrid before;
  PackedGrid after;
};

using SlotPictures = std::array<model::LedGrid, model::kSlotCount>;

// The slots whose pictures differ between `before` and `after`, in slot order; the vector
// holds no spare room, since a step keeps it for as long as the history does.
std::vector<SlotPictureChange> changedSlots(const SlotPictures& before, const SlotPictures& after);

}  // namespace editor
