#pragma once

#include <optional>
#include <span>

#include "model/led_rect.hpp"

// Rectangular blocks of LED states, for the selection, for cutting and for pasting a
// picture smaller than the matrix.
namespace model {

// At most 44 x 8 states, row by row from the top left. A fixed array, so lifting and
// putting down a block never allocates.
struct LedBlock {
  int width = 0;
  int height = 0;
  std::array<bool, kLedCount> states{};

  // Only for 0 <= column < width, 0 <= row < height.
  bool lit(int column, int row) const { return states[row * width + column]; }
  void setLit(int column, int row, bool on) { states[row * width + column] = on; }
  friend bool operator==(const LedBlock&, const LedBlock&) = default;
};

// The LEDs of the grid inside the rectangle, clipped to the matrix.
LedBlock copyBlock(const LedGrid& grid, const LedRect& rect);

// A block of `width` x `height` states given row by row from the top left, as a picture
// smaller than the matrix comes. Nothing when the size is not 1..44 x 1..8 or the
// states are not exactly width * height.
std::optional<LedBlock> blockFromStates(int width, int height, std::span<const bool> states);

// Every LED of the rectangle on the matrix becomes dark.
void darken(LedGrid& grid, const LedRect& rect);

// The block replaces the LEDs it covers, its top left at `topLeft`, which may lie off
// the matrix: what falls past an edge is cut off.
void putBlock(LedGrid& grid, const LedBlock& block, LedPosition topLeft);

// The grid with the rectangle's block lifted (the rectangle clipped to the matrix first),
// its place darkened and the block put down with its top left at `to`.
LedGrid movedBlock(const LedGrid& grid, const LedRect& rect, LedPosition to);

}  // namespace model
