/*
 * Builds the texts of all slots from the name lists and hands them out as shared read-only arrays.
 * The table is filled once, on the first call of slotTable(); each of the two caption arrays is
 * copied from it on its own first use, so one SlotIndex fits all three.
 */
#include "model/slot_catalogue.hpp"

#include <iterator>

namespace model {
namespace {

// Depth 0 is padded so that its dash lines up with the two-digit depths.
constexpr const char* kDepthCaptions[] = {"0 бит   - ", "16 бит - ", "24 бит - ", "32 бит - "};
static_assert(std::size(kDepthCaptions) == kDepthNames.size());

// The order of these loops is the slot order and must agree with kSlotGroups. They write 8 + 8 +
// 32 + 8 + 2 + 8 = 66 entries, exactly kSlotCount, so a longer name list needs a larger count as
// well.
std::array<SlotEntry, kSlotCount> buildTable() {
  std::array<SlotEntry, kSlotCount> table;
  int s = 0;
  for (const char* input : kInputNames)
    table[s++] = {std::string(input) + " не подключен", input, input, true};
  for (const char* input : kInputNames) table[s++] = {input, input, input};
  for (const ValueName& rate : kRateNames) {
    // Depth runs fastest, so the four depths of a rate are neighbours: 24 bits at 96.0 is slot 16
    // + 3 * 4 + 2 = 30, with the default text "24-96".
    for (std::size_t d = 0; d < kDepthNames.size(); ++d) {
      table[s++] = {std::string(kDepthCaptions[d]) + rate.caption + " кГц",
                    std::string(kDepthNames[d]) + " бит " + rate.caption,
                    std::string(kDepthNames[d]) + "-" + rate.shortForm};
    }
  }
  for (const char* dsd : kDsdRateNames) {
    for (const ValueName& grid : kGridNames) {
      table[s++] = {std::string(dsd) + " в сетке " + grid.caption + " кГц",
                    std::string(dsd) + " " + grid.caption, std::string(dsd) + "/" + grid.shortForm};
    }
  }
  // These two, slots 56 and 57, are the fifth column of the DSD group.
  for (const ValueName& grid : kGridNames) {
    table[s++] = {std::string("DoP64 в сетке ") + grid.caption + " кГц",
                  std::string("DoP64 ") + grid.caption, std::string("DoP64/") + grid.shortForm};
  }
  for (const ValueName& rate : kRateNames) {
    table[s++] = {std::string(rate.caption) + " кГц без битности",
                  std::string(rate.caption) + " кГц", std::string(rate.shortForm) + "кГц"};
  }
  return table;
}

std::array<std::string, kSlotCount> buildCaptions() {
  std::array<std::string, kSlotCount> captions;
  for (SlotIndex s = 0; s < kSlotCount; ++s) captions[s] = slotTable()[s].caption;
  return captions;
}

std::array<std::string, kSlotCount> buildShortCaptions() {
  std::array<std::string, kSlotCount> captions;
  for (SlotIndex s = 0; s < kSlotCount; ++s) captions[s] = slotTable()[s].shortCaption;
  return captions;
}

}  // namespace

const std::array<SlotEntry, kSlotCount>& slotTable() {
  static const std::array<SlotEntry, kSlotCount> table = buildTable();
  return table;
}

const std::array<std::string, kSlotCount>& slotCaptions() {
  static const std::array<std::string, kSlotCount> captions = buildCaptions();
  return captions;
}

const std::array<std::string, kSlotCount>& slotShortCaptions() {
  static const std::array<std::string, kSlotCount> captions = buildShortCaptions();
  return captions;
}

}  // namespace model
