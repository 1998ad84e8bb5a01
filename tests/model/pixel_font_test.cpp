#include "model/pixel_font.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/code_point.hpp"

namespace model {
namespace {

using testvalues::hex;

int topInkRow(const Glyph& glyph) {
  for (int r = 0; r < kGlyphHeight; ++r)
    if (glyph.rows[r] != 0) return r;
  return -1;
}

int bottomInkRow(const Glyph& glyph) {
  for (int r = kGlyphHeight - 1; r >= 0; --r)
    if (glyph.rows[r] != 0) return r;
  return -1;
}

bool columnHasInk(const Glyph& glyph, int column) {
  for (int r = 0; r < kGlyphHeight; ++r)
    if (glyph.lit(column, r)) return true;
  return false;
}

TEST(PixelFont, DrawsAsciiTheRussianAlphabetAndTheDegreeSign) {
  std::vector<char32_t> wanted = {U'Ё', U'ё', U'°'};
  for (char32_t c = 0x20; c <= 0x7E; ++c) wanted.push_back(c);
  for (char32_t c = U'А'; c <= U'я'; ++c) wanted.push_back(c);
  for (char32_t c : wanted) EXPECT_NE(findGlyph(c), nullptr) << hex(c);
}

TEST(PixelFont, CharactersItLacksShowAsTheBox) {
  for (char32_t c : {U'\0', U'\t', U'\x7F', U'€', U'Є', U'\uFFFD', U'\U0001F600'}) {
    EXPECT_EQ(findGlyph(c), nullptr) << hex(c);
    EXPECT_EQ(glyphFor(c), replacementGlyph()) << hex(c);
  }
  for (char32_t c : fontCodePoints()) EXPECT_NE(glyphFor(c), replacementGlyph()) << hex(c);
}

// Ink must fill the first and last column, or the one-column gap between characters and
// the centring of a line would be off by the blank columns.
TEST(PixelFont, EveryGlyphIsOneToFiveColumnsWithInkAtBothEdges) {
  for (char32_t c : fontCodePoints()) {
    const Glyph& glyph = glyphFor(c);
    EXPECT_GE(glyph.width, 1) << hex(c);
    EXPECT_LE(glyph.width, kMaxGlyphWidth) << hex(c);
    for (int r = 0; r < kGlyphHeight; ++r) EXPECT_EQ(glyph.rows[r] >> glyph.width, 0) << hex(c);
    if (c == U' ') continue;
    EXPECT_TRUE(columnHasInk(glyph, 0)) << hex(c);
    EXPECT_TRUE(columnHasInk(glyph, glyph.width - 1)) << hex(c);
  }
  // The space is the one glyph without ink: two columns, so words stand four apart.
  EXPECT_EQ(glyphFor(U' '), (Glyph{2, {}}));
}

TEST(PixelFont, NarrowMarksAreNarrowerThanM) {
  for (char32_t c : std::u32string_view(U"1i.,:!'"))
    EXPECT_LT(glyphFor(c).width, glyphFor(U'M').width) << hex(c);
}

// Every letter stands on the baseline (row 6); capitals, digits, ascenders and the marks
// over i, j, ё and й reach row 0, the rest of the lower case starts at the x-height (row 2). A
// glyph drawn one row off breaks the line.
TEST(PixelFont, LettersShareTheBaselineCapHeightAndXHeight) {
  const std::pair<std::u32string_view, int> groups[] = {
      {U"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 0},
      {U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", 0},
      {U"bdfhijklбфёй", 0},
      {U"acegmnopqrsuvwxyz", 2},
      {U"авгдежзиклмнопрстухцчшщъыьэюя", 2},
  };
  for (const auto& [letters, top] : groups) {
    for (char32_t c : letters) {
      EXPECT_EQ(topInkRow(glyphFor(c)), top) << hex(c);
      EXPECT_EQ(bottomInkRow(glyphFor(c)), kGlyphHeight - 1) << hex(c);
    }
  }
}

// Only the Cyrillic letters that look like Latin ones share a drawing; any other pair of
// equal glyphs is a slip that makes two characters unreadable apart (З and 3, O and 0).
TEST(PixelFont, OnlyLatinAndCyrillicTwinsLookAlike) {
  const std::u32string_view latin = U"ABEKMHOPCTXaeopcyx";
  const std::u32string_view cyrillic = U"АВЕКМНОРСТХаеорсух";
  std::set<std::pair<char32_t, char32_t>> expected;
  for (std::size_t i = 0; i < latin.size(); ++i) expected.insert({latin[i], cyrillic[i]});

  std::set<std::pair<char32_t, char32_t>> alike;
  const auto all = fontCodePoints();
  for (std::size_t a = 0; a < all.size(); ++a)
    for (std::size_t b = a + 1; b < all.size(); ++b)
      if (glyphFor(all[a]) == glyphFor(all[b])) alike.insert({all[a], all[b]});
  EXPECT_EQ(alike, expected);
}

}  // namespace
}  // namespace model
