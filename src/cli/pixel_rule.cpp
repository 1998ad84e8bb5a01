/*
 * Turns pictures, a QImage or a decoded BMP, into LED grids by one pixel rule. Both entry points
 * reduce a pixel to a Colour and pass it to count(), which sets the LED and adds to the caller's
 * tally. The tally is not reset here, so it can span several pictures before darkPixelsWarning()
 * judges the totals.
 */
#include "cli/pixel_rule.hpp"

#include <algorithm>

namespace cli {
namespace {

// Luminance times 1000 from 8-bit channels, in whole numbers so the threshold is exact.
int luminance1000(int red, int green, int blue) { return 299 * red + 587 * green + 114 * blue; }

struct Colour {
  bool opaque;
  bool black;  // at the source's full precision
  int luminance1000;
};

// The comparison is strict: at threshold 128, grey 127 gives 127000 < 128000 and lights, grey 128
// does not.
bool lights(const PixelRule& rule, const Colour& colour) {
  if (!colour.opaque) return false;
  return rule.threshold ? colour.luminance1000 < *rule.threshold * 1000 : colour.black;
}

void count(const PixelRule& rule, const Colour& colour, bool& led, PixelTally& tally) {
  led = lights(rule, colour);
  tally.lit += led ? 1 : 0;
  if (!colour.opaque) return;
  ++tally.seen;
  if (colour.luminance1000 < kMidGrey * 1000) ++tally.dark;
}

// Black is tested on the 16-bit channels: a red of 0x0040 becomes 0 in 8 bits, yet is not black.
Colour colourOf(QRgba64 pixel) {
  const QRgb rgb = pixel.toArgb32();
  return {pixel.alpha() >= 0x8000, pixel.red() == 0 && pixel.green() == 0 && pixel.blue() == 0,
          luminance1000(qRed(rgb), qGreen(rgb), qBlue(rgb))};
}

}  // namespace

model::LedGrid gridFromImage(const QImage& image, QPoint origin, const PixelRule& rule,
                             PixelTally& tally) {
  model::LedGrid grid{};
  // An origin beyond the image's edge gives a negative count, clamped to 0; an image 30 wide at
  // origin 0 fills 30 columns.
  const int columns = std::clamp(image.width() - origin.x(), 0, model::kColumns);
  const int rows = std::clamp(image.height() - origin.y(), 0, model::kRows);
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      const Colour colour = colourOf(image.pixelColor(origin.x() + x, origin.y() + y).rgba64());
      count(rule, colour, grid[model::ledNumber(x, y)], tally);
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
      const Colour colour{true, rgb == bmp::Rgb{}, luminance1000(rgb.r, rgb.g, rgb.b)};
      count(rule, colour, grid[model::ledNumber(x, y)], tally);
    }
  }
  return grid;
}

std::optional<QString> darkPixelsWarning(const PixelTally& tally) {
  // Warns above a tenth: of 352 pixels, 35 dark ones stay silent (350 <= 352) and 36 do not. With
  // no pixel seen, 0 <= 0 stays silent.
  if (tally.lit > 0 || tally.dark * 10 <= tally.seen) return std::nullopt;
  return QStringLiteral(
             "no LED is lit, yet %1 of its %2 pixels are darker than mid-grey; only pure black "
             "lights an LED unless you give --threshold, for example --threshold %3")
      .arg(tally.dark)
      .arg(tally.seen)
      .arg(kMidGrey);
}

}  // namespace cli
