#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fonts/font.hpp"

// A bitmap font as editable data: what the BDF writer writes and the font editor edits. No
// FreeType here: a font file becomes one through bitmapFontOf(), and one becomes a font
// file's bytes through bdfBytes() (bdf_writer.hpp).
namespace fonts {

// Columns of one glyph: 1 to 16, as many as a row's bits hold.
inline constexpr int kMinGlyphWidth = 1;
inline constexpr int kMaxGlyphWidth = 16;

struct BitmapGlyph {
  // Columns the glyph takes, its advance: 0 (nothing) to kMaxGlyphWidth.
  int width = 0;
  // The font's height in rows, the top first; bit c of a row is column c from the left.
  // Bits at and beyond `width` are always clear.
  std::vector<std::uint16_t> rows;

  bool lit(int column, int row) const;
  // Outside the glyph's columns and rows: nothing happens.
  void setLit(int column, int row, bool on);
  // New columns come dark at the right; columns taken away at the right are lost.
  // Clamped to 0 to kMaxGlyphWidth.
  void setWidth(int columns);
  friend bool operator==(const BitmapGlyph&, const BitmapGlyph&) = default;
};

struct BitmapFont {
  // The family name written into the file; what the font was made from, or the name it was
  // saved as.
  std::string family;
  // Rows of every glyph, 1 to kMaxBitmapHeight.
  int height = 0;
  // Rows above the baseline, 0 to height; the rest (height - ascent) hang below it.
  int ascent = 0;
  // Every character the font has, by code point in ascending order.
  std::map<char32_t, BitmapGlyph> glyphs;

  int descent() const { return height - ascent; }
  // A dark glyph of `width` columns and the font's height; replaces one already there.
  BitmapGlyph& addGlyph(char32_t codePoint, int width);
  friend bool operator==(const BitmapFont&, const BitmapFont&) = default;
};

// Every glyph of `font` as it draws at offset 0: a built-in font whole; a font file's
// characters (at most kMaxBitmapHeight rows of its line: those on the matrix, where a
// scalable font's line is taller) at the glyph widths a line gives them. A glyph wider than
// kMaxGlyphWidth keeps its first kMaxGlyphWidth columns. `family` names the result.
BitmapFont bitmapFontOf(const Font& font, std::string family);

}  // namespace fonts
