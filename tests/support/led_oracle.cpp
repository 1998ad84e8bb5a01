/*
 * Derives each LED by arithmetic alone: LED 351 reads x 43, y `top`; pixels outside the image give
 * dark.
 */
#include "support/led_oracle.hpp"

namespace bmptest {

model::LedGrid expectedLeds(const Image& image, int top) {
  model::LedGrid leds{};
  for (int n = 0; n < model::kLedCount; ++n) {
    const int x = n / 8;
    const int y = top + 7 - n % 8;
    leds[n] = x < image.width && y < image.height && image.at(x, y) == kBlack;
  }
  return leds;
}

}  // namespace bmptest
