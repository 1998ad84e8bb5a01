#include "fonts/text_layout.hpp"

#include <algorithm>
#include <vector>

#include "model/geometry.hpp"
#include "model/pixel_font.hpp"
#include "model/utf8.hpp"

namespace fonts {
namespace {

const Font& standardFont() {
  static const Font font = Font::builtIn(BuiltInFont::kStandard);
  return font;
}

// "Встроенный"'s box for a character no font has, made once.
const LineGlyph& replacementBox() {
  static const LineGlyph box = [] {
    const model::Glyph& glyph = model::replacementGlyph();
    LineGlyph line;
    line.width = glyph.width;
    const int top = standardFont().baselineRow() - model::kGlyphHeight;
    line.columns.resize(static_cast<std::size_t>(glyph.width));
    for (int c = 0; c < glyph.width; ++c)
      for (int r = 0; r < model::kGlyphHeight; ++r)
        if (glyph.lit(c, r))
          line.columns[c] |= static_cast<GlyphColumn>(1u << glyphRowBit(top + r));
    return line;
  }();
  return box;
}

// A glyph of another font set on this font's baseline, in a cell of its own.
struct Placed {
  const LineGlyph* glyph;
  int shift;  // rows down
  int width;  // columns of its cell: the glyph's, or a tabular digit's
  int inset;  // columns between the cell's left edge and the glyph's
};

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

GlyphColumn shifted(GlyphColumn column, int rows) {
  if (rows >= 16 || rows <= -16) return 0;
  return static_cast<GlyphColumn>(rows >= 0 ? column << rows : column >> -rows);
}

}  // namespace

TextPicture drawText(const Font& font, std::string_view utf8, model::TextAlign align,
                     const TextStyle& style) {
  const int interval = std::clamp(style.interval, kMinInterval, kMaxInterval);
  const int offset = std::clamp(style.offset, -kMaxVerticalOffset, kMaxVerticalOffset);
  const Font& fallback = standardFont();
  const int fallbackShift = font.baselineRow() - fallback.baselineRow();

  // The glyph a character is drawn with: the font's own, or the fallback's.
  const auto place = [&](char32_t c) -> Placed {
    if (const LineGlyph* own = font.glyph(c)) return {own, 0, own->width, 0};
    const LineGlyph* other = fallback.glyph(c);
    const LineGlyph* drawn = other != nullptr ? other : &replacementBox();
    return {drawn, fallbackShift, drawn->width, 0};
  };
  int digitCell = 0;
  if (style.tabularDigits)
    for (char32_t digit = U'0'; digit <= U'9'; ++digit)
      digitCell = std::max(digitCell, place(digit).width);

  TextPicture picture;
  std::vector<Placed> line;
  for (char32_t c : model::decodeUtf8(utf8)) {
    Placed placed = place(c);
    if (font.glyph(c) == nullptr && picture.missing.find(c) == std::u32string::npos)
      picture.missing += c;
    if (style.tabularDigits && isDigit(c)) {
      placed.inset = (digitCell - placed.width) / 2;
      placed.width = digitCell;
    }
    line.push_back(placed);
  }
  for (const Placed& placed : line) picture.width += placed.width;
  if (!line.empty()) picture.width += interval * static_cast<int>(line.size() - 1);
  picture.overflow = std::max(0, picture.width - model::kColumns);

  int left = model::textStartColumn(picture.width, align);
  for (const Placed& placed : line) {
    const std::vector<GlyphColumn>& columns = placed.glyph->columns;
    for (std::size_t gc = 0; gc < columns.size(); ++gc) {
      const int column = left + placed.inset + static_cast<int>(gc);
      if (column < 0 || column >= model::kColumns) continue;
      // Raised by `offset`: matrix row r shows the glyph's row r + offset.
      const GlyphColumn bits = shifted(columns[gc], placed.shift);
      for (int row = 0; row < model::kRows; ++row)
        if ((bits >> (row + offset + kMaxVerticalOffset) & 1) != 0)
          picture.grid[model::ledNumber(column, row)] = true;
    }
    left += placed.width + interval;
  }
  return picture;
}

}  // namespace fonts
