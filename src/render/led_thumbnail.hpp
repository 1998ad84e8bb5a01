#pragma once

#include <QImage>
#include <QSize>

#include "model/image_set.hpp"

// A slot's picture in small, for a view of many slots at once: each LED a square of
// `scale` device pixels, lit white and dark green as on the panel. From 3 pixels on, a
// black line (the LEDs' outline colour) parts neighbours so single LEDs stay countable.
namespace render {

inline constexpr int kMinThumbnailScale = 2;

QSize thumbnailSize(int scale);
// The picture at `scale` device pixels per LED, for a device of `devicePixelRatio`.
QImage thumbnailImage(const model::LedGrid& grid, int scale, qreal devicePixelRatio = 1);
// Redraws one LED of an image that thumbnailImage() made at `scale`.
void setThumbnailLed(QImage& image, int scale, model::LedNumber n, bool lit);
// The square LED n covers in such an image, in device pixels.
QRect thumbnailLedRect(int scale, model::LedNumber n);

}  // namespace render
