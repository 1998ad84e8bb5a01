#include "model/flood_fill.hpp"

namespace model {
namespace {

// LED n + 1 is the LED above n in the same column, except from a column's top LED
// (n % 8 == 7), where it is the bottom of the next column; these masks remove the LEDs
// whose step up or down would wrap into a neighbouring column.
struct ColumnEdges {
  LedSet notTop;     // LEDs that have an LED above them
  LedSet notBottom;  // LEDs that have an LED below them
};

const ColumnEdges& columnEdges() {
  static const ColumnEdges edges = [] {
    ColumnEdges e;
    for (LedNumber n = 0; n < kLedCount; ++n) {
      if (rowOf(n) > 0) e.notTop.set(static_cast<std::size_t>(n));
      if (rowOf(n) < kRows - 1) e.notBottom.set(static_cast<std::size_t>(n));
    }
    return e;
  }();
  return edges;
}

}  // namespace

LedSet floodRegion(const LedGrid& grid, LedPosition start) {
  const LedNumber seed = ledNumber(start.column, start.row);
  const LedSet lit = litLeds(grid);
  const LedSet same = grid[seed] ? lit : ~lit;
  const ColumnEdges& edges = columnEdges();
  // Grow the region by its four neighbours at once until it stops growing: at most one
  // round per LED of the longest path inside the region, each a few word operations.
  LedSet region;
  region.set(static_cast<std::size_t>(seed));
  for (;;) {
    const LedSet grown = (region | (region << kRows) | (region >> kRows) |
                          ((region & edges.notTop) << 1) | ((region & edges.notBottom) >> 1)) &
                         same;
    if (grown == region) return region;
    region = grown;
  }
}

LedGrid floodFilled(const LedGrid& grid, LedPosition start) {
  LedGrid out = grid;
  paint(out, floodRegion(grid, start), !grid[ledNumber(start.column, start.row)]);
  return out;
}

}  // namespace model
