#pragma once

#include <array>
#include <string>

// The 66 slots, one per device state, in the order of the slot list.
namespace model {

inline constexpr int kSlotCount = 66;

// 0 to 65: the position of a slot in the slot list.
using SlotIndex = int;

// The list captions (UTF-8), built once from the slot groups.
const std::array<std::string, kSlotCount>& slotCaptions();

}  // namespace model
