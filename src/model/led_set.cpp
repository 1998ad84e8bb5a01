#include "model/led_set.hpp"

#include <bit>
#include <cstdint>

namespace model {

LedSet litLeds(const LedGrid& grid) {
  LedSet set;
  for (LedNumber n = 0; n < kLedCount; ++n)
    if (grid[n]) set.set(static_cast<std::size_t>(n));
  return set;
}

void paint(LedGrid& grid, const LedSet& leds, bool lit) {
  // A word at a time, visiting only the LEDs in the set: a press paints one LED of 352.
  const LedSet word{~0ULL};
  for (std::size_t base = 0; base < leds.size(); base += 64) {
    for (std::uint64_t bits = ((leds >> base) & word).to_ullong(); bits != 0; bits &= bits - 1) {
      grid[base + static_cast<std::size_t>(std::countr_zero(bits))] = lit;
    }
  }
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
