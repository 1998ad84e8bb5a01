#pragma once

#include "model/led_block.hpp"

namespace model {

// A block held above a grid, as a selection is while it moves: it keeps all its LEDs
// however far past an edge it goes, so moving it back restores them; only putting it
// down (shown()) cuts off what lies past the edge.
struct FloatingBlock {
  LedGrid under{};  // the grid without the block: its old place already dark
  LedBlock block;
  LedPosition at;  // the block's top left, possibly off the matrix

  LedRect rect() const { return {at.column, at.row, block.width, block.height}; }

  // The grid as it looks with the block at its place.
  LedGrid shown() const {
    LedGrid grid = under;
    putBlock(grid, block, at);
    return grid;
  }
};

// The rectangle's LEDs lifted off the grid (the rectangle clipped to the matrix), their
// place dark underneath.
inline FloatingBlock liftBlock(const LedGrid& grid, const LedRect& rect) {
  const LedRect on = clippedToMatrix(rect);
  FloatingBlock floating{grid, copyBlock(grid, on), {on.column, on.row}};
  darken(floating.under, on);
  return floating;
}

// A pasted block over the grid, nothing lifted.
inline FloatingBlock floatBlock(const LedGrid& grid, const LedBlock& block, LedPosition at) {
  return {grid, block, at};
}

}  // namespace model
