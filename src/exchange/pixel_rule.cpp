/*
 * Decides LED by LED whether a pixel is black or dark enough to light. Qt images and decoded BMP
 * pictures are both reduced to a PixelColour, which then passes through the same rule and adds to
 * the caller's tally.
 */
#include "exchange/pixel_rule.hpp"

#include <algorithm>

namespace exchange {
namespace {

// Luminance times 1000 from 8-bit channels, in whole numbers so the threshold is exact.
int luminance1000(int red, int green, int blue) { return 299 * red + 587 * green + 114 * blue; }

}  // namespace

PixelColour pixelColour(QRgba64 pixel) {
  // Only luminance uses the 8-bit channels; the alpha and black tests keep all 16 bits.
  const QRgb rgb = pixel.toArgb32();
  return {pixel.alpha() >= 0x8000, pixel.red() == 0 && pixel.green() == 0 && pixel.blue() == 0,
          luminance1000(qRed(rgb), qGreen(rgb), qBlue(rgb))};
}

bool lights(const PixelRule& rule, const PixelColour& colour, PixelTally& tally) {
  bool led = false;
  if (colour.opaque) {
    // With threshold 128, grey 127 gives 127000 < 128000 and lights, while grey 128 does not.
    led = rule.threshold ? colour.luminance1000 < *rule.threshold * 1000 : colour.black;
    ++tally.seen;
    if (colour.luminance1000 < kMidGrey * 1000) ++tally.dark;
  }
  tally.lit += led ? 1 : 0;
  return led;
}

model::LedGrid gridFromImage(const QImage& image, QPoint origin, const PixelRule& rule,
                             PixelTally& tally) {
  model::LedGrid grid{};
  // An image 44 wide read from x = 40 leaves 4 columns; an origin past the edge leaves 0.
  const int columns = std::clamp(image.width() - origin.x(), 0, model::kColumns);
  const int rows = std::clamp(image.height() - origin.y(), 0, model::kRows);
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      const PixelColour colour =
          pixelColour(image.pixelColor(origin.x() + x, origin.y() + y).rgba64());
      grid[model::ledNumber(x, y)] = lights(rule, colour, tally);
    }
  }
  return grid;
}

model::LedGrid gridFromPicture(const bmp::Picture& picture, const PixelRule& rule,
                               PixelTally& tally) {
  model::LedGrid grid{};
  for (int y = 0; y < model::kRows; ++y) {
    for (int x = 0; x < model::kColumns; ++x) {
      if (!picture.has(x, y)) continue;
      const bmp::Rgb rgb = picture.at(x, y);
      const PixelColour colour{true, rgb == bmp::Rgb{}, luminance1000(rgb.r, rgb.g, rgb.b)};
      grid[model::ledNumber(x, y)] = lights(rule, colour, tally);
    }
  }
  return grid;
}

bool litNothingThoughDark(const PixelTally& tally) {
  // More than a tenth must be dark: of 352 seen, 36 suffice and 35 do not. An empty tally gives
  // false.
  return tally.lit == 0 && tally.dark * 10 > tally.seen;
}

}  // namespace exchange
