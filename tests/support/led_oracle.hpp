#pragma once

#include "model/image_set.hpp"
#include "support/bmp_writer.hpp"

// Which LEDs a picture must light, worked out from the picture alone, without the decoder
// or the model's geometry, for the import, pct and the window to be checked against.
namespace bmptest {

// LED n takes the pixel at x = n div 8, y = top + 7 - n mod 8 and is lit exactly when that
// pixel exists and is pure black. `top` picks a band of a sheet: 8 s for slot s.
model::LedGrid expectedLeds(const Image& image, int top = 0);

}  // namespace bmptest
