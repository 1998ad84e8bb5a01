/*
 * Edits glyphs stored as rows of bits and fills such glyphs from a Font, whose glyphs are columns
 * of bits placed on the matrix. bitmapFontOf() sets the height before adding glyphs, since
 * addGlyph() sizes the rows by it.
 */
#include "fonts/bitmap_font.hpp"

#include <algorithm>
#include <utility>

#include "fonts/line_glyph.hpp"
#include "model/geometry.hpp"

namespace fonts {
namespace {

std::uint16_t columnsMask(int width) {
  // Width 5 gives 0x1F, and 16 gives 0xFFFF.
  return static_cast<std::uint16_t>((1u << std::clamp(width, 0, kMaxGlyphWidth)) - 1u);
}

}  // namespace

bool BitmapGlyph::lit(int column, int row) const {
  if (column < 0 || column >= width || row < 0 || row >= static_cast<int>(rows.size()))
    return false;
  return (rows[static_cast<std::size_t>(row)] >> column & 1u) != 0;
}

void BitmapGlyph::setLit(int column, int row, bool on) {
  if (column < 0 || column >= width || row < 0 || row >= static_cast<int>(rows.size())) return;
  std::uint16_t& bits = rows[static_cast<std::size_t>(row)];
  const auto bit = static_cast<std::uint16_t>(1u << column);
  bits = static_cast<std::uint16_t>(on ? bits | bit : bits & ~bit);
}

void BitmapGlyph::setWidth(int columns) {
  width = std::clamp(columns, 0, kMaxGlyphWidth);
  // Clearing the cut columns here is what makes them dark when the glyph is widened again.
  for (std::uint16_t& bits : rows) bits &= columnsMask(width);
}

BitmapGlyph& BitmapFont::addGlyph(char32_t codePoint, int width) {
  BitmapGlyph glyph;
  glyph.width = std::clamp(width, 0, kMaxGlyphWidth);
  // The rows follow the height at this moment; changing the font's height later does not resize
  // them.
  glyph.rows.assign(static_cast<std::size_t>(std::max(height, 0)), 0);
  return glyphs[codePoint] = std::move(glyph);
}

BitmapFont bitmapFontOf(const Font& font, std::string family) {
  // The line's rows on the matrix as Font places them: centred, a spare row above.
  const int lineHeight = font.lineHeight();
  // Must round as lineTop() in font.cpp does, or the rows read would miss the glyphs. A spare of 3
  // gives top 2; a spare of -3 gives -1.
  const int spare = model::kRows - lineHeight;
  const int lineTop = spare >= 0 ? (spare + 1) / 2 : -(-spare / 2);
  const int top = std::clamp(lineTop, 0, model::kRows - 1);
  const int bottom = std::clamp(lineTop + lineHeight, top + 1, model::kRows);

  BitmapFont result;
  result.family = std::move(family);
  result.height = bottom - top;
  result.ascent = std::clamp(font.baselineRow() - top, 0, result.height);
  for (char32_t codePoint : font.codePoints()) {
    const LineGlyph* line = font.glyph(codePoint);
    // A font file can list a character whose glyph fails to load; it is left out.
    if (line == nullptr) continue;
    BitmapGlyph& glyph = result.addGlyph(codePoint, line->width);
    // A blank such as the space has a width but no columns, so it stays dark and keeps its
    // advance.
    const int columns = std::min<int>(glyph.width, static_cast<int>(line->columns.size()));
    for (int row = 0; row < result.height; ++row) {
      const int bit = glyphRowBit(top + row);
      for (int column = 0; column < columns; ++column)
        if ((line->columns[static_cast<std::size_t>(column)] >> bit & 1u) != 0)
          glyph.setLit(column, row, true);
    }
  }
  return result;
}

}  // namespace fonts
