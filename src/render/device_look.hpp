#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

#include "model/image_set.hpp"

// A picture as the device's LEDs show it: round dots on a black panel, a lit one white
// with a soft glow, a dark one a dim grey dot. Everything is in the image's own pixels;
// a caller on a scaled screen chooses the pitch in device pixels and sets the ratio.
namespace render {

// The distance in pixels from one LED's centre to the next, in both directions.
inline constexpr int kDefaultDeviceLookPitch = 16;
inline constexpr int kMinDeviceLookPitch = 4;
inline constexpr int kMaxDeviceLookPitch = 64;

// The grid with one LED's place of panel all round it, at `pitch` taken into the range.
QSize deviceLookSize(int pitch);

// Draws pictures at one pitch. Each LED's look is made once here, as a square of one
// pitch holding its dot and all its glow, so a picture is 352 copies and LEDs never
// overlap. Make a new one when the pitch changes.
class DeviceLook {
 public:
  explicit DeviceLook(int pitch = kDefaultDeviceLookPitch);

  int pitch() const { return pitch_; }
  QSize size() const { return deviceLookSize(pitch_); }
  QImage draw(const model::LedGrid& grid) const;
  // The square LED n covers in a drawn picture, and its centre pixel.
  QRect ledRect(model::LedNumber n) const;
  QPoint ledCentre(model::LedNumber n) const;

 private:
  int pitch_;
  QImage lit_;
  QImage dark_;
};

}  // namespace render
