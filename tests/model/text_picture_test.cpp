#include "model/text_picture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lit_columns.hpp"
#include "model/pixel_font.hpp"

namespace model {
namespace {

LedGrid picture(std::string_view utf8, TextAlign align) {
  LedGrid grid{};
  drawText(grid, utf8, align);
  return grid;
}

// A malformed byte shows as the same box as a character the font lacks.
TEST(DrawText, MalformedBytesDrawAsTheBox) {
  EXPECT_EQ(picture("A\xFFz", TextAlign::kLeft), picture("A€z", TextAlign::kLeft));
  EXPECT_NE(picture("A\xFFz", TextAlign::kLeft), picture("Az", TextAlign::kLeft));
  EXPECT_EQ(textWidth("\xC3"), replacementGlyph().width);
}

TEST(TextWidth, IsTheGlyphWidthsPlusOneColumnBetweenNeighbours) {
  struct Case {
    std::string_view utf8;
    std::u32string_view characters;
  };
  const Case cases[] = {
      {"A", U"A"},     {"AB", U"AB"},   {"1.5", U"1.5"},       {"a b", U"a b"},
      {"кГц", U"кГц"}, {"Ёж°", U"Ёж°"}, {"\xFF€", U"\uFFFD€"}, {"S/PDIF-1", U"S/PDIF-1"},
  };
  for (const Case& k : cases) {
    int expected = static_cast<int>(k.characters.size()) - 1;
    for (char32_t c : k.characters) expected += glyphFor(c).width;
    EXPECT_EQ(textWidth(k.utf8), expected) << k.utf8;
  }
  EXPECT_EQ(textWidth(""), 0);
}

TEST(TextStartColumn, LeftRightAndCentreWithOddSpareAndOverflow) {
  struct Case {
    int width;
    TextAlign align;
    int start;
  };
  const Case cases[] = {
      {14, TextAlign::kLeft, 0},
      {14, TextAlign::kRight, 30},
      {14, TextAlign::kCentre, 15},
      {3, TextAlign::kCentre, 20},  // 41 spare: 20 on the left, the extra one on the right
      {44, TextAlign::kLeft, 0},
      {44, TextAlign::kRight, 0},
      {44, TextAlign::kCentre, 0},
      {47, TextAlign::kLeft, 0},
      {47, TextAlign::kRight, -3},
      {47, TextAlign::kCentre, -2},  // 3 too wide: 2 cut on the left, 1 on the right
      {48, TextAlign::kCentre, -2},
  };
  for (const Case& k : cases)
    EXPECT_EQ(textStartColumn(k.width, k.align), k.start)
        << k.width << " wide, align " << static_cast<int>(k.align);
}

TEST(DrawText, PlacesTheLineByItsAlignment) {
  struct Case {
    std::string_view text;
    TextAlign align;
    int first, last;
  };
  // "USB" is 14 columns, "I" 3, "MMMMMMM," exactly 44.
  const Case cases[] = {
      {"USB", TextAlign::kLeft, 0, 13},        {"USB", TextAlign::kRight, 30, 43},
      {"USB", TextAlign::kCentre, 15, 28},     {"I", TextAlign::kLeft, 0, 2},
      {"I", TextAlign::kRight, 41, 43},        {"I", TextAlign::kCentre, 20, 22},
      {"MMMMMMM,", TextAlign::kCentre, 0, 43}, {"MMMMMMM,", TextAlign::kRight, 0, 43},
  };
  for (const Case& k : cases) {
    LedGrid grid{};
    EXPECT_EQ(drawText(grid, k.text, k.align), 0) << k.text;
    EXPECT_EQ(firstLitColumn(grid), k.first) << k.text << " align " << static_cast<int>(k.align);
    EXPECT_EQ(lastLitColumn(grid), k.last) << k.text << " align " << static_cast<int>(k.align);
  }
}

// Glyphs upright, left to right, one dark column apart, in rows 1 to 7.
TEST(DrawText, DrawsEachGlyphUprightWithOneDarkColumnBetween) {
  const LedGrid grid = picture("Fq7", TextAlign::kLeft);
  int left = 0;
  for (char32_t c : std::u32string_view(U"Fq7")) {
    const Glyph& glyph = glyphFor(c);
    for (int gc = 0; gc < glyph.width; ++gc)
      for (int gr = 0; gr < kGlyphHeight; ++gr)
        EXPECT_EQ(grid[ledNumber(left + gc, kTextTopRow + gr)], glyph.lit(gc, gr))
            << "glyph column " << gc << ", row " << gr;
    left += glyph.width;
    EXPECT_FALSE(columnLit(grid, left)) << "gap after column " << left - 1;
    ++left;
  }
  EXPECT_EQ(lastLitColumn(grid), left - 2);
  for (int c = 0; c < kColumns; ++c) EXPECT_FALSE(grid[ledNumber(c, 0)]);

  const LedGrid bar = picture("|", TextAlign::kLeft);
  for (int r = 0; r < kRows; ++r) EXPECT_EQ(bar[ledNumber(0, r)], r >= 1) << "row " << r;
}

TEST(DrawText, KeepsWhatTheGridAlreadyShows) {
  LedGrid grid{};
  grid[ledNumber(43, 0)] = true;
  grid[ledNumber(0, 7)] = true;
  drawText(grid, "-", TextAlign::kCentre);
  EXPECT_TRUE(grid[ledNumber(43, 0)]);
  EXPECT_TRUE(grid[ledNumber(0, 7)]);
}

// The part that shows is the whole line, shifted by the columns cut on the left: none when
// left aligned, all of the overflow when right aligned, half of it rounded up when centred.
TEST(DrawText, CutsALineTooWideAtTheEdgesAndCountsTheColumnsLost) {
  const std::u32string_view text = U"The quick brown fox";
  // The whole line, a column at a time: bit r is glyph row r.
  std::vector<int> line;
  for (char32_t c : text) {
    const Glyph& glyph = glyphFor(c);
    for (int gc = 0; gc < glyph.width; ++gc) {
      int bits = 0;
      for (int gr = 0; gr < kGlyphHeight; ++gr) bits |= glyph.lit(gc, gr) << gr;
      line.push_back(bits);
    }
    line.push_back(0);
  }
  line.pop_back();
  const int overflow = static_cast<int>(line.size()) - kColumns;
  ASSERT_EQ(overflow % 2, 1);  // so that the centred cut has an odd column to place

  const std::string utf8(text.begin(), text.end());
  const std::pair<TextAlign, int> cuts[] = {{TextAlign::kLeft, 0},
                                            {TextAlign::kRight, overflow},
                                            {TextAlign::kCentre, (overflow + 1) / 2}};
  for (const auto& [align, cutOnTheLeft] : cuts) {
    LedGrid grid{};
    EXPECT_EQ(drawText(grid, utf8, align), overflow);
    for (int c = 0; c < kColumns; ++c) {
      int bits = 0;
      for (int gr = 0; gr < kGlyphHeight; ++gr) bits |= grid[ledNumber(c, kTextTopRow + gr)] << gr;
      EXPECT_EQ(bits, line[c + cutOnTheLeft])
          << "column " << c << ", align " << static_cast<int>(align);
    }
  }
}

}  // namespace
}  // namespace model
