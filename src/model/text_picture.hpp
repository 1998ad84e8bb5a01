#pragma once

#include <string>
#include <string_view>

#include "model/image_set.hpp"
#include "model/pixel_font.hpp"
#include "model/utf8.hpp"

// One line of text in the pixel font, drawn onto an LED grid.
namespace model {

enum class TextAlign { kLeft, kCentre, kRight };

// The line takes the 7 rows from here down to the bottom row (1 to 7); row 0 stays dark.
inline constexpr int kTextTopRow = kRows - kGlyphHeight;

// Columns a line takes: its glyphs' widths plus one dark column between neighbours.
// Characters the font lacks, and malformed UTF-8, count as the replacement box.
int textWidth(std::string_view utf8);

// The column where a line of this width starts. Left starts at 0, right ends at column 43.
// Centred, an odd number of spare columns leaves the extra one on the right, and a line too
// wide loses the extra column on the left: the start is floor((44 - width) / 2).
int textStartColumn(int width, TextAlign align);

// Lights the LEDs of the text's ink in `grid`, leaving all others as they were. Returns the
// number of the line's columns that fell outside the matrix (0 when it fits); those are
// cut off at the edge.
int drawText(LedGrid& grid, std::string_view utf8, TextAlign align);

}  // namespace model
