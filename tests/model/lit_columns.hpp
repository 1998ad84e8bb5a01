#pragma once

#include "model/image_set.hpp"

// Where a picture's ink lies, for the text and default-set tests.
namespace model {

inline bool columnLit(const LedGrid& grid, int column) {
  for (int r = 0; r < kRows; ++r)
    if (grid[ledNumber(column, r)]) return true;
  return false;
}

// -1 for a dark picture.
inline int firstLitColumn(const LedGrid& grid) {
  for (int c = 0; c < kColumns; ++c)
    if (columnLit(grid, c)) return c;
  return -1;
}

inline int lastLitColumn(const LedGrid& grid) {
  for (int c = kColumns - 1; c >= 0; --c)
    if (columnLit(grid, c)) return c;
  return -1;
}

}  // namespace model
