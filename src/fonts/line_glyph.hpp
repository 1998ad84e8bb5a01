#pragma once

#include <cstdint>
#include <vector>

#include "model/geometry.hpp"

// One character as a line of text lays it out: the columns it takes and, in each, the LEDs it
// lights on the matrix's rows as they lie with no vertical offset.
namespace fonts {

// The vertical offset moves a line at most this many rows either way.
inline constexpr int kMaxVerticalOffset = 4;

// Rows kept of each column: every row the offset can bring onto the matrix, from
// -kMaxVerticalOffset to kRows - 1 + kMaxVerticalOffset. Bit i is row i - kMaxVerticalOffset.
using GlyphColumn = std::uint16_t;
static_assert(model::kRows + 2 * kMaxVerticalOffset <= 16);

// The bit of a column for a row of the matrix at offset 0; -1 where no offset shows that row.
constexpr int glyphRowBit(long long row) {
  return row < -kMaxVerticalOffset || row >= model::kRows + kMaxVerticalOffset
             ? -1
             : static_cast<int>(row) + kMaxVerticalOffset;
}

struct LineGlyph {
  // Columns the character takes in the line: from its first lit column to its last, or its
  // advance when none is lit. The built-in fonts' glyphs take their drawn width.
  int width = 0;
  // At most `width` columns, from the left; those missing are dark.
  std::vector<GlyphColumn> columns;
};

}  // namespace fonts
