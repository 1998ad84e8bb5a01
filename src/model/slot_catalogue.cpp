#include "model/slot_catalogue.hpp"

namespace model {
namespace {

constexpr const char* kInputs[] = {"USB",      "S/PDIF-1", "S/PDIF-2", "S/PDIF-3",
                                   "S/PDIF-4", "S/PDIF-5", "S/PDIF-6", "AUX I2S"};
constexpr const char* kRates[] = {"44.1",  "48.0",  "88.2",  "96.0",
                                  "176.4", "192.0", "352.8", "384.0"};
constexpr const char* kDepths[] = {"0", "16", "24", "32"};
constexpr const char* kDsdRates[] = {"DSD64", "DSD128", "DSD256", "DSD512"};
constexpr const char* kGrids[] = {"44.1", "48.0"};

std::array<std::string, kSlotCount> buildCaptions() {
  std::array<std::string, kSlotCount> captions;
  int s = 0;
  for (const char* input : kInputs) captions[s++] = std::string(input) + " не подключен";
  for (const char* input : kInputs) captions[s++] = input;
  for (const char* rate : kRates) {
    for (const char* depth : kDepths) {
      // Depth 0 is padded so that its dash lines up with the two-digit depths.
      const char* dash = depth[1] == '\0' ? " бит   - " : " бит - ";
      captions[s++] = std::string(depth) + dash + rate + " кГц";
    }
  }
  for (const char* dsd : kDsdRates)
    for (const char* grid : kGrids) captions[s++] = std::string(dsd) + " в сетке " + grid + " кГц";
  for (const char* grid : kGrids) captions[s++] = std::string("DoP64 в сетке ") + grid + " кГц";
  for (const char* rate : kRates) captions[s++] = std::string(rate) + " кГц без битности";
  return captions;
}

std::array<std::string, kSlotCount> buildShortCaptions() {
  std::array<std::string, kSlotCount> captions;
  int s = 0;
  for (int twice = 0; twice < 2; ++twice)
    for (const char* input : kInputs) captions[s++] = input;
  for (const char* rate : kRates)
    for (const char* depth : kDepths) captions[s++] = std::string(depth) + " бит " + rate;
  for (const char* dsd : kDsdRates)
    for (const char* grid : kGrids) captions[s++] = std::string(dsd) + " " + grid;
  for (const char* grid : kGrids) captions[s++] = std::string("DoP64 ") + grid;
  for (const char* rate : kRates) captions[s++] = std::string(rate) + " кГц";
  return captions;
}

}  // namespace

const std::array<std::string, kSlotCount>& slotShortCaptions() {
  static const std::array<std::string, kSlotCount> captions = buildShortCaptions();
  return captions;
}

const std::array<std::string, kSlotCount>& slotCaptions() {
  static const std::array<std::string, kSlotCount> captions = buildCaptions();
  return captions;
}

}  // namespace model
