/*
 * Checks the narrow font: which characters it draws, how wide its glyphs are, and that no digit
 * shares a drawing with another kind of character. The later tests walk the font's own list of
 * code points, so glyphs added to that list are checked too.
 */
#include "model/narrow_font.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/code_point.hpp"

namespace model {
namespace {

using testvalues::hex;

bool columnHasInk(const Glyph& glyph, int column) {
  for (int r = 0; r < kGlyphHeight; ++r)
    if (glyph.lit(column, r)) return true;
  return false;
}

TEST(NarrowFont, DrawsDigitsCapitalsAndThePunctuationOfTheDefaultPictures) {
  std::u32string wanted = U" -,./:°кГцoо";
  for (char32_t c = U'0'; c <= U'9'; ++c) wanted += c;
  for (char32_t c = U'A'; c <= U'Z'; ++c) wanted += c;
  // Ё lies outside the run from А to Я in Unicode, so it is added separately.
  for (char32_t c = U'А'; c <= U'Я'; ++c) wanted += c;
  wanted += U'Ё';
  for (char32_t c : wanted) EXPECT_NE(findNarrowGlyph(c), nullptr) << hex(c);
  for (char32_t c : {U'a', U'я', U'€', U'!', U'\uFFFD'})
    EXPECT_EQ(findNarrowGlyph(c), nullptr) << hex(c);
}

// The interval between characters is counted from their ink, as in the editor's font.
TEST(NarrowFont, MostGlyphsAreThreeColumnsWithInkAtBothEdges) {
  int threeWide = 0;
  for (char32_t c : narrowFontCodePoints()) {
    const Glyph& glyph = *findNarrowGlyph(c);
    EXPECT_LE(glyph.width, kMaxGlyphWidth) << hex(c);
    if (glyph.width == 3) ++threeWide;
    // The space has no ink to check, but its width has already been counted above.
    if (c == U' ') continue;
    EXPECT_TRUE(columnHasInk(glyph, 0)) << hex(c);
    EXPECT_TRUE(columnHasInk(glyph, glyph.width - 1)) << hex(c);
  }
  // Doubling the count asks for more than half without rounding: 5 of 10 would fail, 6 would pass.
  EXPECT_GT(2 * threeWide, static_cast<int>(narrowFontCodePoints().size()));
}

// In 3 columns digits and letters come close: no digit may look like a letter.
TEST(NarrowFont, NoDigitLooksLikeALetter) {
  for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
    for (char32_t c : narrowFontCodePoints()) {
      // Without this a digit would be compared with itself and fail.
      if (c >= U'0' && c <= U'9') continue;
      EXPECT_NE(*findNarrowGlyph(digit), *findNarrowGlyph(c)) << hex(digit) << " " << hex(c);
    }
  }
}

}  // namespace
}  // namespace model
