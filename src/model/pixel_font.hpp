#pragma once

#include <array>
#include <cstdint>
#include <span>

// The editor's own proportional pixel font for the LED matrix: printable ASCII, the Russian
// alphabet and the degree sign. Capitals and digits are 7 rows high; lower case has an
// x-height of 5 (rows 2 to 6) with ascenders up to row 0. Nothing hangs below row 6: the
// letters with descenders (g, p, y, д, ц, the comma ...) draw them inside the 7 rows, as
// character LCDs do, so that a line needs only 7 of the matrix's 8 rows.
namespace model {

inline constexpr int kGlyphHeight = 7;
inline constexpr int kMaxGlyphWidth = 5;
// Dark columns between two characters of a line.
inline constexpr int kGlyphGap = 1;

struct Glyph {
  int width = 0;  // 1 to kMaxGlyphWidth columns; the space is 2 columns of no ink
  // Row 0 is the top; bit c of a row is column c, counted from the left.
  std::array<std::uint8_t, kGlyphHeight> rows{};

  constexpr bool lit(int column, int row) const { return (rows[row] >> column & 1) != 0; }
  friend constexpr bool operator==(const Glyph&, const Glyph&) = default;
};

// The font's glyph for a Unicode code point, or nullptr when it has none.
const Glyph* findGlyph(char32_t codePoint);

// A box, drawn for every character the font lacks so that a missing one shows rather
// than vanishes. It differs from every glyph of the font.
const Glyph& replacementGlyph();

// The glyph drawn for a code point: its own, or the replacement box.
const Glyph& glyphFor(char32_t codePoint);

// Every code point that has a glyph of its own, ascending.
std::span<const char32_t> fontCodePoints();

}  // namespace model
