#pragma once

#include <QImage>
#include <QPoint>
#include <QRgba64>
#include <optional>

#include "import/bitmap.hpp"
#include "model/image_set.hpp"

// Which pixels of a sheet or picture light their LEDs. People draw these pictures in pixel
// editors, so a pixel lights only when it is opaque enough to be seen (alpha at least
// half) and black: pure black by default, as in the editor's BMP import, or any colour
// darker than a threshold. The window's BMP import keeps its own rule (pure black, alpha
// ignored).
namespace exchange {

inline constexpr int kMaxThreshold = 255;
// Luminance below this is darker than mid-grey.
inline constexpr int kMidGrey = 128;

struct PixelRule {
  // Luminance (0.299 R + 0.587 G + 0.114 B, 0 to 255) a pixel must be below to light;
  // nothing for pure black only.
  std::optional<int> threshold;
};

// What the rule made of the pixels it saw, for the warning below.
struct PixelTally {
  long long seen = 0;  // opaque enough to count
  long long dark = 0;  // of those, darker than mid-grey
  long long lit = 0;
};

// One pixel as the rule sees it.
struct PixelColour {
  bool opaque;
  bool black;         // at the source's full precision
  int luminance1000;  // luminance times 1000, from 8-bit channels
};
PixelColour pixelColour(QRgba64 pixel);
// Whether the rule lights it, counted into `tally`.
bool lights(const PixelRule& rule, const PixelColour& colour, PixelTally& tally);

// The 44 x 8 pixels from `origin` to the right and down (those outside the image stay
// dark); a channel counts at the file's full precision, so 1/65535 is not black.
model::LedGrid gridFromImage(const QImage& image, QPoint origin, const PixelRule& rule,
                             PixelTally& tally);
// A picture from the BMP decoder: no alpha, every pixel it has counts as opaque.
model::LedGrid gridFromPicture(const bmp::Picture& picture, const PixelRule& rule,
                               PixelTally& tally);

// Whether a picture that lit nothing has many dark pixels: drawn in dark grey or
// anti-aliased rather than in pure black, so a threshold would help.
bool litNothingThoughDark(const PixelTally& tally);

}  // namespace exchange
