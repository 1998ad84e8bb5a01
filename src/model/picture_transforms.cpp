/*
 * Builds a shifted, flipped or inverted copy of a whole picture. Shifts and flips share
 * remapped(), which walks the target LEDs and asks a function where each state comes from; these
 * mappings are one to one, so no state is lost. Inversion needs no positions and goes by LED
 * number.
 */
#include "model/picture_transforms.hpp"

#include "model/led_set.hpp"

namespace model {
namespace {

// Every LED takes the state of the LED at source(column, row).
template <typename Source>
LedGrid remapped(const LedGrid& grid, Source source) {
  LedGrid out{};
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      const auto [fromColumn, fromRow] = source(column, row);
      out[ledNumber(column, row)] = grid[ledNumber(fromColumn, fromRow)];
    }
  }
  return out;
}

struct Position {
  int column, row;
};

}  // namespace

LedGrid shifted(const LedGrid& grid, ShiftDirection direction) {
  int dx = 0, dy = 0;
  switch (direction) {
    case ShiftDirection::kLeft:
      dx = -1;
      break;
    case ShiftDirection::kRight:
      dx = 1;
      break;
    case ShiftDirection::kUp:
      dy = -1;
      break;
    case ShiftDirection::kDown:
      dy = 1;
      break;
  }
  return remapped(grid, [&](int column, int row) {
    // The mapping runs from target to source, so the offset is subtracted. Adding the size keeps
    // the remainder from going negative: shifting right, column 0 reads (0 - 1 + 44) % 44 = 43,
    // the column that wraps around.
    return Position{(column - dx + kColumns) % kColumns, (row - dy + kRows) % kRows};
  });
}

LedGrid flippedHorizontally(const LedGrid& grid) {
  return remapped(grid, [](int column, int row) { return Position{mirroredColumn(column), row}; });
}

LedGrid flippedVertically(const LedGrid& grid) {
  return remapped(grid, [](int column, int row) { return Position{column, kRows - 1 - row}; });
}

LedGrid inverted(const LedGrid& grid) {
  LedGrid out;
  for (LedNumber n = 0; n < kLedCount; ++n) out[n] = !grid[n];
  return out;
}

}  // namespace model
