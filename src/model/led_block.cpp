/*
 * Copies, darkens and places rectangular blocks of LED states. Rectangles are clipped to the
 * matrix before the grid is touched, so they may hang over an edge. A block is stored row by row
 * but the grid is numbered by column, so the loops translate each position between the two.
 */
#include "model/led_block.hpp"

namespace model {

LedBlock copyBlock(const LedGrid& grid, const LedRect& rect) {
  const LedRect on = clippedToMatrix(rect);
  LedBlock block;
  if (on.empty()) return block;
  // The width must be set before setLit(), which uses it to find a row's start.
  block.width = on.width;
  block.height = on.height;
  for (int r = 0; r < on.height; ++r)
    for (int c = 0; c < on.width; ++c)
      block.setLit(c, r, grid[ledNumber(on.column + c, on.row + r)]);
  return block;
}

std::optional<LedBlock> blockFromStates(int width, int height, std::span<const bool> states) {
  if (width < 1 || width > kColumns || height < 1 || height > kRows) return std::nullopt;
  if (states.size() != static_cast<std::size_t>(width * height)) return std::nullopt;
  LedBlock block;
  block.width = width;
  block.height = height;
  std::copy(states.begin(), states.end(), block.states.begin());
  return block;
}

void darken(LedGrid& grid, const LedRect& rect) {
  const LedRect on = clippedToMatrix(rect);
  for (int c = on.column; c < on.column + on.width; ++c)
    for (int r = on.row; r < on.row + on.height; ++r) grid[ledNumber(c, r)] = false;
}

void putBlock(LedGrid& grid, const LedBlock& block, LedPosition topLeft) {
  const LedRect on = clippedToMatrix({topLeft.column, topLeft.row, block.width, block.height});
  // With topLeft.column at -2, the first column on the matrix, 0, takes block column 0 - (-2) = 2.
  for (int c = on.column; c < on.column + on.width; ++c)
    for (int r = on.row; r < on.row + on.height; ++r)
      grid[ledNumber(c, r)] = block.lit(c - topLeft.column, r - topLeft.row);
}

LedGrid movedBlock(const LedGrid& grid, const LedRect& rect, LedPosition to) {
  const LedRect on = clippedToMatrix(rect);
  const LedBlock block = copyBlock(grid, on);
  LedGrid out = grid;
  // Darkened before the block is put down, so the block wins where its old and new places overlap.
  darken(out, on);
  putBlock(out, block, to);
  return out;
}

}  // namespace model
