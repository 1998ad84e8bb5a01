#include "model/slot_catalogue.hpp"

namespace model {
namespace {

// Each value as the list caption writes it and as the default picture does: a decimal
// comma, whole rates without ",0", DSD grids in whole kHz.
struct Name {
  const char* caption;
  const char* shortForm;
};

constexpr const char* kInputs[] = {"USB",      "S/PDIF-1", "S/PDIF-2", "S/PDIF-3",
                                   "S/PDIF-4", "S/PDIF-5", "S/PDIF-6", "AUX I2S"};
constexpr Name kRates[] = {{"44.1", "44,1"},   {"48.0", "48"},     {"88.2", "88,2"},
                           {"96.0", "96"},     {"176.4", "176,4"}, {"192.0", "192"},
                           {"352.8", "352,8"}, {"384.0", "384"}};
// Depth 0 is padded so that its dash lines up with the two-digit depths.
constexpr Name kDepths[] = {
    {"0 бит   - ", "0"}, {"16 бит - ", "16"}, {"24 бит - ", "24"}, {"32 бит - ", "32"}};
constexpr const char* kDsdRates[] = {"DSD64", "DSD128", "DSD256", "DSD512"};
constexpr Name kGrids[] = {{"44.1", "44"}, {"48.0", "48"}};

std::array<SlotEntry, kSlotCount> buildTable() {
  std::array<SlotEntry, kSlotCount> table;
  int s = 0;
  for (const char* input : kInputs)
    table[s++] = {std::string(input) + " не подключен", input, input, true};
  for (const char* input : kInputs) table[s++] = {input, input, input};
  for (const Name& rate : kRates) {
    for (const Name& depth : kDepths) {
      table[s++] = {std::string(depth.caption) + rate.caption + " кГц",
                    std::string(depth.shortForm) + " бит " + rate.caption,
                    std::string(depth.shortForm) + "-" + rate.shortForm};
    }
  }
  for (const char* dsd : kDsdRates) {
    for (const Name& grid : kGrids) {
      table[s++] = {std::string(dsd) + " в сетке " + grid.caption + " кГц",
                    std::string(dsd) + " " + grid.caption, std::string(dsd) + "/" + grid.shortForm};
    }
  }
  for (const Name& grid : kGrids) {
    table[s++] = {std::string("DoP64 в сетке ") + grid.caption + " кГц",
                  std::string("DoP64 ") + grid.caption, std::string("DoP64/") + grid.shortForm};
  }
  for (const Name& rate : kRates) {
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
