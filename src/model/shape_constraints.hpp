#pragma once

#include "model/led_set.hpp"

// What Shift does to a two-point shape while it is dragged: pure functions from the LED
// pressed and the LED under the pointer to the LED the shape ends at. The result is
// always on the matrix when the LED pressed is.
namespace model {

// The end of a line snapped to the nearest of horizontal, vertical and 45 degrees; a
// diagonal is shortened where it would leave the matrix.
LedPosition snappedLineEnd(LedPosition start, LedPosition pointer);

// The corner opposite `start` of a square (a circle's box, for the ellipse) as large as
// the larger side of the dragged rectangle, towards the pointer, shrunk to fit the
// matrix. Where the pointer is level with the start, the square goes the way with more
// room.
LedPosition squareCorner(LedPosition start, LedPosition pointer);

}  // namespace model
