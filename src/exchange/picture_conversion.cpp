#include "exchange/picture_conversion.hpp"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace exchange {
namespace {

// The working copy keeps this many pixels for each LED of the largest placement, so that
// scaling it down again still averages several pixels per LED.
constexpr double kOversampling = 4;

constexpr int kBayer4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

int rounded(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

PictureSource::PictureSource(const QImage& picture) : size_(picture.size()) {
  if (picture.isNull()) return;
  const double coverScale =
      std::max(double(model::kColumns) / size_.width(), double(model::kRows) / size_.height());
  const double scale = std::min(1.0, kOversampling * coverScale);
  if (scale < 1) {
    const QSize workingSize(std::max(1, static_cast<int>(std::ceil(size_.width() * scale))),
                            std::max(1, static_cast<int>(std::ceil(size_.height() * scale))));
    working_ = picture.scaled(workingSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  } else {
    working_ = picture;
  }
  topLeft_ = picture.copy(QRect(0, 0, std::min(size_.width(), int{model::kColumns}),
                                std::min(size_.height(), int{model::kRows})));
}

QRect PictureSource::target(Placement placement) const {
  const double width = size_.width();
  const double height = size_.height();
  const double across = model::kColumns / width;
  const double down = model::kRows / height;
  QSize size;
  switch (placement) {
    case Placement::kContain: {
      const double scale = std::min(across, down);
      size = QSize(std::clamp(rounded(width * scale), 1, int{model::kColumns}),
                   std::clamp(rounded(height * scale), 1, int{model::kRows}));
      break;
    }
    case Placement::kCover: {
      const double scale = std::max(across, down);
      size = QSize(std::max(rounded(width * scale), int{model::kColumns}),
                   std::max(rounded(height * scale), int{model::kRows}));
      break;
    }
    case Placement::kStretch:
      return QRect(0, 0, model::kColumns, model::kRows);
    case Placement::kNone:
      return QRect(QPoint(0, 0), size_);
  }
  // Centred; an odd remainder leaves the extra column or row on the right or below.
  return QRect(QPoint((model::kColumns - size.width()) / 2, (model::kRows - size.height()) / 2),
               size);
}

QImage PictureSource::placed(Placement placement) const {
  if (placement == Placement::kNone) return topLeft_;
  QImage canvas(model::kColumns, model::kRows, QImage::Format_ARGB32);
  canvas.fill(Qt::transparent);
  if (working_.isNull()) return canvas;
  const QRect to = target(placement);
  QImage scaled = working_;
  if (to.size() != working_.size()) {
    // Shrinking averages; enlarging keeps a small drawing's pixels sharp, so that a
    // picture drawn at half the matrix's size lights whole blocks.
    const bool shrinks = to.width() < working_.width() || to.height() < working_.height();
    scaled = working_.scaled(to.size(), Qt::IgnoreAspectRatio,
                             shrinks ? Qt::SmoothTransformation : Qt::FastTransformation);
  }
  QPainter painter(&canvas);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(to.topLeft(), scaled);
  return canvas;
}

model::LedGrid ledsOf(const QImage& placed, const ConversionOptions& options, PixelTally& tally) {
  std::array<PixelColour, model::kLedCount> colours{};
  for (int y = 0; y < std::min(placed.height(), int{model::kRows}); ++y) {
    for (int x = 0; x < std::min(placed.width(), int{model::kColumns}); ++x) {
      colours[model::ledNumber(x, y)] = pixelColour(placed.pixelColor(x, y).rgba64());
    }
  }
  model::LedGrid grid{};
  const PixelRule rule{options.threshold};
  const int threshold = options.threshold.value_or(kMidGrey);
  // The error each pixel still owes its neighbours, in luminance steps.
  std::array<std::array<double, model::kColumns + 2>, model::kRows + 1> owed{};
  for (int y = 0; y < model::kRows; ++y) {
    for (int x = 0; x < model::kColumns; ++x) {
      const model::LedNumber n = model::ledNumber(x, y);
      const PixelColour& colour = colours[n];
      PixelTally counted;
      bool lit = lights(rule, colour, counted);
      tally.seen += counted.seen;
      tally.dark += counted.dark;
      if (!colour.opaque) continue;
      if (options.dither == Dither::kOrdered) {
        // The threshold moves by up to half a step either way across each 4 x 4 block.
        const int offset = (2 * kBayer4[y % 4][x % 4] - 15) * 255000;
        lit = 32LL * colour.luminance1000 + offset < 32000LL * threshold;
      } else if (options.dither == Dither::kFloydSteinberg) {
        const double value = colour.luminance1000 / 1000.0 + owed[y][x + 1];
        lit = value < threshold;
        const double error = value - (lit ? 0 : 255);
        // Transparent pixels take no share: they stay dark whatever is owed.
        const auto give = [&](int dx, int dy, double share) {
          const int tx = x + dx;
          const int ty = y + dy;
          if (tx < 0 || tx >= model::kColumns || ty >= model::kRows) return;
          if (!colours[model::ledNumber(tx, ty)].opaque) return;
          owed[ty][tx + 1] += error * share;
        };
        give(1, 0, 7.0 / 16);
        give(-1, 1, 3.0 / 16);
        give(0, 1, 5.0 / 16);
        give(1, 1, 1.0 / 16);
      }
      grid[n] = lit;
    }
  }
  for (bool& led : grid) {
    if (options.invert) led = !led;
    tally.lit += led ? 1 : 0;
  }
  return grid;
}

model::LedGrid convert(const PictureSource& source, const ConversionOptions& options,
                       PixelTally& tally) {
  return ledsOf(source.placed(options.placement), options, tally);
}

}  // namespace exchange
