#include "fonts/bdf_writer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fonts/bitmap_font.hpp"
#include "fonts/font_list.hpp"

namespace fonts {
namespace {

// A glyph's columns without the dark ones at its right, which draw as missing ones do.
std::vector<GlyphColumn> inkOf(const LineGlyph& glyph) {
  std::vector<GlyphColumn> columns = glyph.columns;
  while (!columns.empty() && columns.back() == 0) columns.pop_back();
  return columns;
}

Font readBack(const BitmapFont& font) {
  const std::string bytes = bdfBytes(font);
  model::Result<Font, FontError> read =
      Font::fromBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  EXPECT_TRUE(read.ok()) << bytes;
  return std::move(read).value();
}

// Each built-in font written as BDF and read back through FreeType draws every one of its
// characters exactly as the built-in font does: the same columns, rows and width.
TEST(BdfWriter, BothBuiltInFontsComeBackGlyphForGlyph) {
  for (const FontEntry& entry : builtInFonts()) {
    SCOPED_TRACE(entry.name);
    const Font original = Font::builtIn(entry.builtIn);
    const BitmapFont bitmap = bitmapFontOf(original, entry.name);
    EXPECT_EQ(bitmap.height, 7);
    EXPECT_EQ(bitmap.ascent, 7);
    const Font read = readBack(bitmap);
    EXPECT_FALSE(read.scalable());
    EXPECT_EQ(read.familyName(), entry.name);
    EXPECT_EQ(read.lineHeight(), original.lineHeight());
    EXPECT_EQ(read.baselineRow(), original.baselineRow());
    EXPECT_EQ(read.codePoints(), original.codePoints());
    ASSERT_GT(original.codePoints().size(), 40u);
    for (const char32_t c : original.codePoints()) {
      const LineGlyph* want = original.glyph(c);
      const LineGlyph* got = read.glyph(c);
      ASSERT_NE(got, nullptr) << static_cast<unsigned>(c);
      EXPECT_EQ(got->width, want->width) << static_cast<unsigned>(c);
      EXPECT_EQ(inkOf(*got), inkOf(*want)) << static_cast<unsigned>(c);
    }
    EXPECT_EQ(bitmapFontOf(read, entry.name), bitmap);
  }
}

BitmapGlyph& drawn(BitmapFont& font, char32_t c, const std::vector<std::string>& rows) {
  BitmapGlyph& glyph = font.addGlyph(c, static_cast<int>(rows[0].size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int col = 0; col < glyph.width; ++col)
      glyph.setLit(col, r, rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)] == '#');
  return glyph;
}

// The edges of what the writer takes: all 8 rows with two below the baseline, a glyph of 16
// columns (two bytes a row), one of a single column, a character beyond the BMP, a space of
// no ink, and a family name with a quote and a line break in it.
TEST(BdfWriter, AnEditedFontComesBackAsItWasDrawn) {
  BitmapFont font;
  font.family = "Мой \"шрифт\"\nвторой";
  font.height = 8;
  font.ascent = 6;
  drawn(font, U'W',
        {"#..............#", "................", "........#.......", "................",
         "................", ".......#........", "................", "#..............#"});
  drawn(font, U'!', {"#", "#", "#", "#", ".", "#", ".", "."});
  drawn(font, U'\U0001F600', {".##.", "#..#", "....", "#..#", ".##.", "....", "....", "#..#"});
  drawn(font, U' ', {"...", "...", "...", "...", "...", "...", "...", "..."});
  drawn(font, U'ж', {"#.#.#", ".###.", "#.#.#", ".....", ".....", ".....", ".....", "....."});

  const Font read = readBack(font);
  EXPECT_EQ(read.lineHeight(), 8);
  EXPECT_EQ(read.familyName(), "Мой 'шрифт' второй");
  BitmapFont back = bitmapFontOf(read, font.family);
  EXPECT_EQ(back, font);
}

TEST(BitmapGlyph, WidthChangesAtTheRightAndDrawingStaysInside) {
  BitmapFont font;
  font.height = 2;
  font.ascent = 2;
  BitmapGlyph& glyph = font.addGlyph(U'a', 3);
  glyph.setLit(0, 0, true);
  glyph.setLit(2, 1, true);
  glyph.setLit(3, 0, true);   // beyond the width
  glyph.setLit(0, 2, true);   // beyond the height
  glyph.setLit(-1, 0, true);  // before the first column
  EXPECT_EQ(glyph.rows, (std::vector<std::uint16_t>{0b001, 0b100}));
  glyph.setWidth(2);
  EXPECT_EQ(glyph.rows, (std::vector<std::uint16_t>{0b001, 0b000}));
  glyph.setWidth(5);
  EXPECT_FALSE(glyph.lit(2, 1));
  EXPECT_EQ(glyph.width, 5);
  glyph.setWidth(40);
  EXPECT_EQ(glyph.width, kMaxGlyphWidth);
}

}  // namespace
}  // namespace fonts
