/*
 * Writes an LED grid straight into the pixels of a small image, and can later recolour one LED of
 * it. Both ways share one layout, in which pixel (x, y) belongs to column x / scale and row y /
 * scale, so the update needs the scale the image was really made with, which is never below the
 * minimum.
 */
#include "render/led_thumbnail.hpp"

#include <algorithm>

#include "render/led_painter.hpp"

namespace render {

QSize thumbnailSize(int scale) { return {model::kColumns * scale, model::kRows * scale}; }

QImage thumbnailImage(const model::LedGrid& grid, int scale, qreal devicePixelRatio) {
  scale = std::max(scale, kMinThumbnailScale);
  QImage image(thumbnailSize(scale), QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio);
  const QRgb line = qRgb(0, 0, 0);
  const QRgb lit = kLitFill.rgb();
  const QRgb dark = kDarkFill.rgb();
  // At scale 3 an LED is 2 x 2 coloured pixels with black to its right and below; at scale 2 the
  // colour fills the whole square.
  const int gap = scale >= 3 ? 1 : 0;
  // Written pixel by pixel: a press repaints one thumbnail, and this is a few thousand
  // stores where a painter would set up a pipeline for 352 rectangles.
  for (int y = 0; y < image.height(); ++y) {
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    const int row = y / scale;
    const bool rowGap = y % scale >= scale - gap;
    for (int x = 0; x < image.width(); ++x) {
      const int column = x / scale;
      if (rowGap || x % scale >= scale - gap) {
        out[x] = line;
      } else {
        out[x] = grid[model::ledNumber(column, row)] ? lit : dark;
      }
    }
  }
  return image;
}

QRect thumbnailLedRect(int scale, model::LedNumber n) {
  return {model::columnOf(n) * scale, model::rowOf(n) * scale, scale, scale};
}

void setThumbnailLed(QImage& image, int scale, model::LedNumber n, bool lit) {
  const int gap = scale >= 3 ? 1 : 0;
  // Keeps the black line out of the fill: at scale 3, column 2 spans x 6 to 8, and only 6 and 7
  // are coloured.
  const QRect cell = thumbnailLedRect(scale, n).adjusted(0, 0, -gap, -gap);
  const QRgb fill = (lit ? kLitFill : kDarkFill).rgb();
  for (int y = cell.top(); y <= cell.bottom(); ++y) {
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::fill(out + cell.left(), out + cell.right() + 1, fill);
  }
}

}  // namespace render
