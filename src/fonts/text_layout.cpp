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

// A glyph of another font set on this font's baseline.
struct Placed {
  const LineGlyph* glyph;
  int shift;  // rows down
};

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

  TextPicture picture;
  std::vector<Placed> line;
  for (char32_t c : model::decodeUtf8(utf8)) {
    if (const LineGlyph* own = font.glyph(c)) {
      line.push_back({own, 0});
      continue;
    }
    if (picture.missing.find(c) == std::u32string::npos) picture.missing += c;
    const LineGlyph* other = fallback.glyph(c);
    line.push_back({other != nullptr ? other : &replacementBox(), fallbackShift});
  }
  for (const Placed& placed : line) picture.width += placed.glyph->width;
  if (!line.empty()) picture.width += interval * static_cast<int>(line.size() - 1);
  picture.overflow = std::max(0, picture.width - model::kColumns);

  int left = model::textStartColumn(picture.width, align);
  for (const Placed& placed : line) {
    const std::vector<GlyphColumn>& columns = placed.glyph->columns;
    for (std::size_t gc = 0; gc < columns.size(); ++gc) {
      const int column = left + static_cast<int>(gc);
      if (column < 0 || column >= model::kColumns) continue;
      // Raised by `offset`: matrix row r shows the glyph's row r + offset.
      const GlyphColumn bits = shifted(columns[gc], placed.shift);
      for (int row = 0; row < model::kRows; ++row)
        if ((bits >> (row + offset + kMaxVerticalOffset) & 1) != 0)
          picture.grid[model::ledNumber(column, row)] = true;
    }
    left += placed.glyph->width + interval;
  }
  return picture;
}

}  // namespace fonts
