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
  std::string shortCaption;    // short enough to stand under a small picture
  std::string defaultText;     // the default picture's text, in the device's short form
  bool struckThrough = false;  // the default picture strikes its text through
};

// Every slot in list order, built once from the slot groups: the one place that order
// is written.
const std::array<SlotEntry, kSlotCount>& slotTable();

// The list captions, as slotTable() has them.
const std::array<std::string, kSlotCount>& slotCaptions();
// The same, short enough to stand under a small picture: the group says the rest.
const std::array<std::string, kSlotCount>& slotShortCaptions();

// The list's slots in groups of one kind. A group is a table that its slots fill a column
// at a time, in list order: slot = first + column * rows + row. So the depth-and-rate
// group has a column per rate and a row per depth.
struct SlotGroup {
  const char* title;  // UTF-8
  SlotIndex first;
  int columns;
  int rows;
};

inline constexpr std::array<SlotGroup, 5> kSlotGroups = {{
    {"Вход не подключён", 0, 8, 1},
    {"Вход выбран", 8, 8, 1},
    {"Разрядность и частота", 16, 8, 4},
    {"DSD и DoP", 48, 5, 2},
    {"Частота без битности", 58, 8, 1},
}};

}  // namespace model
