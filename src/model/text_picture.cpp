/*
 * Measures a line of text, places it and sets its ink in a grid. Measuring and drawing both decode
 * the text and take glyphs from glyphFor(), so the width used for alignment matches what is drawn.
 */
#include "model/text_picture.hpp"

namespace model {
namespace {

int widthOf(std::u32string_view text) {
  int width = 0;
  for (char32_t c : text) width += glyphFor(c).width;
  // The empty case comes first because size() - 1 is unsigned and would wrap.
  return text.empty() ? 0 : width + kGlyphGap * static_cast<int>(text.size() - 1);
}

}  // namespace

int textWidth(std::string_view utf8) { return widthOf(decodeUtf8(utf8)); }

int textStartColumn(int width, TextAlign align) {
  const int spare = kColumns - width;
  switch (align) {
    case TextAlign::kLeft:
      return 0;
    case TextAlign::kRight:
      return spare;
    case TextAlign::kCentre:
      return spare >= 0 ? spare / 2 : (spare - 1) / 2;  // rounded down either way
  }
  return 0;
}

int drawText(LedGrid& grid, std::string_view utf8, TextAlign align) {
  const std::u32string text = decodeUtf8(utf8);
  const int width = widthOf(text);
  int left = textStartColumn(width, align);
  for (char32_t c : text) {
    const Glyph& glyph = glyphFor(c);
    for (int gc = 0; gc < glyph.width; ++gc) {
      const int column = left + gc;
      // Skips rather than stops: a line too wide may start left of column 0 and still reach the
      // matrix.
      if (column < 0 || column >= kColumns) continue;
      for (int gr = 0; gr < kGlyphHeight; ++gr)
        if (glyph.lit(gc, gr)) grid[ledNumber(column, kTextTopRow + gr)] = true;
    }
    left += glyph.width + kGlyphGap;
  }
  return width > kColumns ? width - kColumns : 0;
}

}  // namespace model
