#include "model/shape_constraints.hpp"

#include <algorithm>
#include <cstdlib>

namespace model {
namespace {

// How far one can go from `from` in the direction `sign` (+1 or -1) along an axis of
// `size` LEDs.
int room(int from, int sign, int size) { return sign > 0 ? size - 1 - from : from; }

int directionOf(int delta, int from, int size) {
  if (delta != 0) return delta > 0 ? 1 : -1;
  return room(from, 1, size) >= room(from, -1, size) ? 1 : -1;
}

LedPosition clipped(LedPosition p) {
  return {std::clamp(p.column, 0, kColumns - 1), std::clamp(p.row, 0, kRows - 1)};
}

}  // namespace

LedPosition snappedLineEnd(LedPosition start, LedPosition pointer) {
  pointer = clipped(pointer);
  const int dx = pointer.column - start.column;
  const int dy = pointer.row - start.row;
  const int wide = std::abs(dx);
  const int high = std::abs(dy);
  // tan(22.5 degrees) = sqrt(2) - 1 = 0.41421...; with whole numbers no angle falls
  // exactly on a boundary, so there is no tie to break.
  if (high * 100000 < wide * 41421) return {pointer.column, start.row};
  if (wide * 100000 < high * 41421) return {start.column, pointer.row};
  // The point of the diagonal nearest the pointer, then as much of it as fits.
  const int sx = dx > 0 ? 1 : -1;
  const int sy = dy > 0 ? 1 : -1;
  const int length = std::min(
      {(wide + high + 1) / 2, room(start.column, sx, kColumns), room(start.row, sy, kRows)});
  return {start.column + sx * length, start.row + sy * length};
}

LedPosition squareCorner(LedPosition start, LedPosition pointer) {
  pointer = clipped(pointer);
  const int dx = pointer.column - start.column;
  const int dy = pointer.row - start.row;
  const int sx = directionOf(dx, start.column, kColumns);
  const int sy = directionOf(dy, start.row, kRows);
  const int side = std::min({std::max(std::abs(dx), std::abs(dy)), room(start.column, sx, kColumns),
                             room(start.row, sy, kRows)});
  return {start.column + sx * side, start.row + sy * side};
}

}  // namespace model
