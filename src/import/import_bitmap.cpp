/*
 * Lights LEDs from a picture by walking the LED numbers, so pixels beyond the grid are never
 * looked at.
 */
#include "import/import_bitmap.hpp"

namespace bmp {

model::LedGrid ledStates(const Picture& picture) {
  constexpr Rgb kBlack{0, 0, 0};
  model::LedGrid grid{};
  for (model::LedNumber n = 0; n < model::kLedCount; ++n) {
    const int x = model::columnOf(n);
    const int y = model::rowOf(n);
    grid[n] = picture.has(x, y) && picture.at(x, y) == kBlack;
  }
  return grid;
}

}  // namespace bmp
