#pragma once

#include "import/bitmap.hpp"
#include "model/image_set.hpp"

namespace bmp {

// LED n takes the pixel at x = n div 8, y = 7 - (n mod 8); it is lit exactly when
// that pixel exists and is pure black (alpha and palette index play no part).
model::LedGrid ledStates(const Picture& picture);

}  // namespace bmp
