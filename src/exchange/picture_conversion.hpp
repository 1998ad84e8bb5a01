#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <optional>

#include "exchange/pixel_rule.hpp"
#include "model/image_set.hpp"

// Any picture onto the 44 x 8 matrix: where it goes (placement), then which LEDs light
// (the pixel rule, with a threshold, dithering and inversion). The window's picture
// dialog and `pct set-slot` both call this, so the same choices give the same LEDs.
namespace exchange {

enum class Placement {
  kContain,  // the whole picture, as large as fits, proportions kept, centred
  kCover,    // the whole matrix covered, proportions kept, centred, the rest cut off
  kStretch,  // the picture squeezed to 44 x 8
  kNone,     // pixel for pixel from the top left
};

enum class Dither { kNone, kFloydSteinberg, kOrdered };

struct ConversionOptions {
  Placement placement = Placement::kContain;
  // A pixel lights when its luminance is below this (0 to 255); nothing: pure black only.
  // Dithering without a threshold works around mid-grey.
  std::optional<int> threshold = kMidGrey;
  Dither dither = Dither::kNone;
  bool invert = false;  // every LED the other way, after all of the above
};

// A picture ready to be placed again and again at little cost: a working copy scaled
// once to a few times the matrix's resolution, and its top-left 44 x 8 as it is, at full
// precision, for 1:1.
class PictureSource {
 public:
  PictureSource() = default;
  explicit PictureSource(const QImage& picture);

  QSize size() const { return size_; }
  const QImage& workingCopy() const { return working_; }
  // The picture on a transparent 44 x 8 (smaller for 1:1 from a smaller picture).
  QImage placed(Placement placement) const;
  // Where the whole picture lands on the matrix, in LEDs; it may reach beyond it.
  QRect target(Placement placement) const;

 private:
  QSize size_;
  QImage working_;
  QImage topLeft_;
};

model::LedGrid convert(const PictureSource& source, const ConversionOptions& options,
                       PixelTally& tally);
// The LEDs of a picture already placed on the matrix: pixels outside it stay dark.
model::LedGrid ledsOf(const QImage& placed, const ConversionOptions& options, PixelTally& tally);

}  // namespace exchange
