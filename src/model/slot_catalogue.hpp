#pragma once

#include <array>
#include <string>

// The 66 slots, one per device state, in the order of the slot list.
namespace model {

inline constexpr int kSlotCount = 66;

// 0 to 65: the position of a slot in the slot list.
using SlotIndex = int;

// One slot as the list names it and as its default picture shows it (UTF-8).
struct SlotEntry {
  std::string caption;         // the slot list's caption
  std::string defaultText;     // the default picture's text, in the device's short form
  bool struckThrough = false;  // the default picture strikes its text through
};

// Every slot in list order, built once from the slot groups: the one place that order
// is written.
const std::array<SlotEntry, kSlotCount>& slotTable();

// The list captions, as slotTable() has them.
const std::array<std::string, kSlotCount>& slotCaptions();

}  // namespace model
