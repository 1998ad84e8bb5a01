#pragma once

#include <bitset>

#include "model/image_set.hpp"

// A set of LEDs as a 352-bit mask indexed by LedNumber: what a drawing tool touches.
// A preview and the finished step paint the same set, so they cannot disagree.
namespace model {

struct LedPosition {
  int column = 0;  // 0 to 43 from the left
  int row = 0;     // 0 to 7 from the top
  friend bool operator==(const LedPosition&, const LedPosition&) = default;
};

constexpr bool inMatrix(LedPosition p) {
  return p.column >= 0 && p.column < kColumns && p.row >= 0 && p.row < kRows;
}

using LedSet = std::bitset<kLedCount>;

// The column on the other side of the vertical middle: 43 - column. Mirrored drawing and
// the horizontal flip both take it from here.
constexpr int mirroredColumn(int column) { return kColumns - 1 - column; }
constexpr LedNumber mirroredLed(LedNumber n) {
  return ledNumber(mirroredColumn(columnOf(n)), rowOf(n));
}

// Positions outside the matrix are ignored, so shapes may be clipped by simply adding.
inline void addLed(LedSet& set, int column, int row) {
  if (inMatrix({column, row})) set.set(static_cast<std::size_t>(ledNumber(column, row)));
}

inline bool hasLed(const LedSet& set, int column, int row) {
  return inMatrix({column, row}) && set.test(static_cast<std::size_t>(ledNumber(column, row)));
}

// The lit LEDs of a grid.
LedSet litLeds(const LedGrid& grid);

// Every LED of the set becomes lit (or dark); the others keep their state.
void paint(LedGrid& grid, const LedSet& leds, bool lit);

// The set's mirror image about the vertical middle: column c goes to column 43 - c.
LedSet mirrorImage(const LedSet& leds);
// The set together with its mirror image, as mirrored drawing paints it.
inline LedSet withMirrorImage(const LedSet& leds) { return leds | mirrorImage(leds); }

}  // namespace model
