#pragma once

#include "model/led_set.hpp"

// The LEDs of the two-point drawing tools, from the LED pressed to the LED released.
// Every shape is the same set whichever of its two LEDs comes first. Both LEDs are
// expected on the matrix; anything that would fall outside it is left out.
namespace model {

// The LEDs nearest the straight line between the two LEDs' centres: one per column when
// the line is at least as wide as high, else one per row; 8-connected, both ends
// included. A centre exactly halfway between two LEDs goes to the one nearer the closer
// end, so the line looks the same from both ends.
LedSet lineLeds(LedPosition a, LedPosition b);

// The outline of the rectangle with corners at both LEDs.
LedSet rectangleOutline(LedPosition a, LedPosition b);
// Every LED inside and on that rectangle.
LedSet filledRectangle(LedPosition a, LedPosition b);

// The outline of the ellipse inscribed in that rectangle: symmetric about both of its
// middle lines, touching all four sides, 8-connected and closed. A rectangle one or two
// LEDs high or wide comes out whole (one LED wide: a line).
LedSet ellipseOutline(LedPosition a, LedPosition b);

}  // namespace model
