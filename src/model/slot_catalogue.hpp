#pragma once

#include <array>
#include <string>

// The 66 slots, one per device state, in the order of the slot list.
namespace model {

inline constexpr int kSlotCount = 66;

// 0 to 65: the position of a slot in the slot list.
using SlotIndex = int;

// A value as the list captions write it and as the default pictures do (UTF-8): a decimal
// comma, whole rates without ",0".
struct ValueName {
  const char* caption;
  const char* shortForm;
};

// The values the slots stand for, in the order the slots run through them. The input
// names are also the captions of the "input selected" slots.
inline constexpr std::array<const char*, 8> kInputNames = {
    "USB", "S/PDIF-1", "S/PDIF-2", "S/PDIF-3", "S/PDIF-4", "S/PDIF-5", "S/PDIF-6", "AUX I2S"};
inline constexpr std::array<ValueName, 8> kRateNames = {{{"44.1", "44,1"},
                                                         {"48.0", "48"},
                                                         {"88.2", "88,2"},
                                                         {"96.0", "96"},
                                                         {"176.4", "176,4"},
                                                         {"192.0", "192"},
                                                         {"352.8", "352,8"},
                                                         {"384.0", "384"}}};
// Bit depths by depth index; 0 is the zero stream's.
inline constexpr std::array<const char*, 4> kDepthNames = {"0", "16", "24", "32"};
inline constexpr std::array<const char*, 4> kDsdRateNames = {"DSD64", "DSD128", "DSD256", "DSD512"};
// The DSD grids: the first two rates, which the DSD default texts write in whole kHz.
inline constexpr std::array<ValueName, 2> kGridNames = {{{"44.1", "44"}, {"48.0", "48"}}};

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
