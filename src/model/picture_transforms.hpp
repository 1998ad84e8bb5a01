#pragma once

#include "model/image_set.hpp"

// Whole-picture edits of a slot's LEDs. Each is a permutation or a complement of the
// 352 states, so nothing is ever lost: what leaves one edge comes back at the other.
namespace model {

enum class ShiftDirection { kLeft, kRight, kUp, kDown };

LedGrid shifted(const LedGrid& grid, ShiftDirection direction);
// Left and right change places.
LedGrid flippedHorizontally(const LedGrid& grid);
// Top and bottom change places.
LedGrid flippedVertically(const LedGrid& grid);
LedGrid inverted(const LedGrid& grid);

}  // namespace model
