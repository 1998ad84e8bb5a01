#pragma once

#include "model/led_set.hpp"

// The fill tool.
namespace model {

// The 4-connected region of LEDs in the same state as the LED at `start` (which must be
// on the matrix), that LED included.
LedSet floodRegion(const LedGrid& grid, LedPosition start);

// The grid with that region turned to the other state.
LedGrid floodFilled(const LedGrid& grid, LedPosition start);

}  // namespace model
