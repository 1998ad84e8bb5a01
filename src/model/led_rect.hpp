#pragma once

#include <algorithm>

#include "model/led_set.hpp"

namespace model {

// A rectangle of LEDs: its top-left LED and its size in LEDs. It may reach past the
// matrix; whoever uses it clips.
struct LedRect {
  int column = 0;
  int row = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const LedRect&, const LedRect&) = default;

  int right() const { return column + width - 1; }
  int bottom() const { return row + height - 1; }
  bool empty() const { return width <= 0 || height <= 0; }
};

// The rectangle with corners at both LEDs, whichever is which.
constexpr LedRect rectBetween(LedPosition a, LedPosition b) {
  const int left = std::min(a.column, b.column);
  const int top = std::min(a.row, b.row);
  return {left, top, std::max(a.column, b.column) - left + 1, std::max(a.row, b.row) - top + 1};
}

// The part of the rectangle on the matrix; empty when none is.
constexpr LedRect clippedToMatrix(const LedRect& rect) {
  const int left = std::max(rect.column, 0);
  const int top = std::max(rect.row, 0);
  const int right = std::min(rect.column + rect.width, kColumns);
  const int bottom = std::min(rect.row + rect.height, kRows);
  if (right <= left || bottom <= top) return {left, top, 0, 0};
  return {left, top, right - left, bottom - top};
}

}  // namespace model
