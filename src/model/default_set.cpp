#include "model/default_set.hpp"

#include <algorithm>

#include "model/pixel_font.hpp"
#include "model/text_picture.hpp"

namespace model {
namespace {

// The strike runs through the middle of the capitals and stands out two columns on either
// side, so that it reads as a line over the word rather than as part of a letter.
constexpr int kStrikeRow = kTextTopRow + kGlyphHeight / 2;
constexpr int kStrikeOverhang = 2;

}  // namespace

std::string defaultSlotText(SlotIndex slot) { return slotTable().at(slot).defaultText; }

bool defaultSlotStruckThrough(SlotIndex slot) {
  return slot >= 0 && slot < kSlotCount && slotTable()[slot].struckThrough;
}

LedGrid defaultSlotPicture(SlotIndex slot) {
  const std::string& text = slotTable().at(slot).defaultText;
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
