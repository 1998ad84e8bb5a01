#include "fonts/default_lettering.hpp"

#include <algorithm>

#include "model/default_set.hpp"

namespace fonts {
namespace {

// The strike stands out two columns on either side of the text, so that it reads as a line
// over the word rather than as part of a letter.
constexpr int kStrikeOverhang = 2;

// The middle of the rows the text lights: through the capitals whatever the font, its size
// and its offset. (The built-in font's capitals fill rows 1 to 7, so its strike stays on
// row 4.)
int strikeRow(const model::LedGrid& grid) {
  int top = model::kRows;
  int bottom = -1;
  for (int row = 0; row < model::kRows; ++row)
    for (int column = 0; column < model::kColumns; ++column)
      if (grid[model::ledNumber(column, row)]) {
        top = std::min(top, row);
        bottom = std::max(bottom, row);
      }
  return bottom < 0 ? model::kRows / 2 : (top + bottom) / 2;
}

}  // namespace

DefaultPicture defaultSlotPicture(const Font& font, model::SlotIndex slot, const TextStyle& style) {
  const TextPicture text =
      drawText(font, model::defaultSlotText(slot), model::TextAlign::kCentre, style);
  DefaultPicture picture{text.grid, text.overflow, text.missing};
  if (model::defaultSlotStruckThrough(slot)) {
    const int row = strikeRow(text.grid);
    const int start = model::textStartColumn(text.width, model::TextAlign::kCentre);
    const int end = start + text.width;
    for (int c = std::max(0, start - kStrikeOverhang);
         c < std::min(model::kColumns, end + kStrikeOverhang); ++c)
      picture.grid[model::ledNumber(c, row)] = true;
  }
  return picture;
}

std::array<model::LedGrid, model::kSlotCount> defaultSlotPictures(const Font& font,
                                                                  const TextStyle& style) {
  std::array<model::LedGrid, model::kSlotCount> pictures;
  for (model::SlotIndex s = 0; s < model::kSlotCount; ++s)
    pictures[s] = defaultSlotPicture(font, s, style).grid;
  return pictures;
}

}  // namespace fonts
