#include "model/led_set.hpp"

namespace model {

LedSet litLeds(const LedGrid& grid) {
  LedSet set;
  for (LedNumber n = 0; n < kLedCount; ++n)
    if (grid[n]) set.set(static_cast<std::size_t>(n));
  return set;
}

void paint(LedGrid& grid, const LedSet& leds, bool lit) {
  for (LedNumber n = 0; n < kLedCount; ++n)
    if (leds.test(static_cast<std::size_t>(n))) grid[n] = lit;
}

LedSet mirrorImage(const LedSet& leds) {
  // A column is eight consecutive numbers, so the image moves whole columns and keeps
  // the order inside each.
  LedSet out;
  for (LedNumber n = 0; n < kLedCount; ++n) {
    if (!leds.test(static_cast<std::size_t>(n))) continue;
    out.set(static_cast<std::size_t>(mirroredLed(n)));
  }
  return out;
}

}  // namespace model
