#include "model/default_set.hpp"

#include <algorithm>
#include <iterator>

#include "model/pixel_font.hpp"
#include "model/text_picture.hpp"

namespace model {
namespace {

// The slot groups in catalogue order, in the device's short forms.
constexpr const char* kInputs[] = {"USB",      "S/PDIF-1", "S/PDIF-2", "S/PDIF-3",
                                   "S/PDIF-4", "S/PDIF-5", "S/PDIF-6", "AUX I2S"};
constexpr const char* kRates[] = {"44,1", "48", "88,2", "96", "176,4", "192", "352,8", "384"};
constexpr const char* kDepths[] = {"0", "16", "24", "32"};
constexpr const char* kDsdRates[] = {"DSD64", "DSD128", "DSD256", "DSD512"};
constexpr const char* kGrids[] = {"44", "48"};

constexpr int kInputCount = static_cast<int>(std::size(kInputs));

// The strike runs through the middle of the capitals and stands out two columns on either
// side, so that it reads as a line over the word rather than as part of a letter.
constexpr int kStrikeRow = kTextTopRow + kGlyphHeight / 2;
constexpr int kStrikeOverhang = 2;

std::array<std::string, kSlotCount> buildTexts() {
  std::array<std::string, kSlotCount> texts;
  int s = 0;
  for (const char* input : kInputs) texts[s++] = input;  // not connected
  for (const char* input : kInputs) texts[s++] = input;
  for (const char* rate : kRates)
    for (const char* depth : kDepths) texts[s++] = std::string(depth) + "-" + rate;
  for (const char* dsd : kDsdRates)
    for (const char* grid : kGrids) texts[s++] = std::string(dsd) + "/" + grid;
  for (const char* grid : kGrids) texts[s++] = std::string("DoP64/") + grid;
  for (const char* rate : kRates) texts[s++] = std::string(rate) + "кГц";
  return texts;
}

const std::array<std::string, kSlotCount>& texts() {
  static const std::array<std::string, kSlotCount> all = buildTexts();
  return all;
}

}  // namespace

std::string defaultSlotText(SlotIndex slot) { return texts().at(slot); }

bool defaultSlotStruckThrough(SlotIndex slot) { return slot >= 0 && slot < kInputCount; }

LedGrid defaultSlotPicture(SlotIndex slot) {
  const std::string& text = texts().at(slot);
  LedGrid grid{};
  drawText(grid, text, TextAlign::kCentre);
  if (defaultSlotStruckThrough(slot)) {
    const int start = textStartColumn(textWidth(text), TextAlign::kCentre);
    const int end = start + textWidth(text);
    for (int c = std::max(0, start - kStrikeOverhang);
         c < std::min(kColumns, end + kStrikeOverhang); ++c)
      grid[ledNumber(c, kStrikeRow)] = true;
  }
  return grid;
}

std::array<LedGrid, kSlotCount> defaultSlotPictures() {
  std::array<LedGrid, kSlotCount> pictures;
  for (SlotIndex s = 0; s < kSlotCount; ++s) pictures[s] = defaultSlotPicture(s);
  return pictures;
}

void storeDefaultPictures(ImageSet& set) {
  for (SlotIndex s = 0; s < kSlotCount; ++s) storeSlotGrid(set, s, defaultSlotPicture(s));
}

}  // namespace model
