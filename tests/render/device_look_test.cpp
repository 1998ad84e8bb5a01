#include "render/device_look.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace render {
namespace {

using model::LedGrid;
using model::ledNumber;

int brightest(QRgb c) { return std::max({qRed(c), qGreen(c), qBlue(c)}); }

TEST(DeviceLook, SizeFollowsThePitchWithinItsRange) {
  EXPECT_EQ(deviceLookSize(16), QSize(46 * 16, 10 * 16));
  EXPECT_EQ(deviceLookSize(5), QSize(46 * 5, 10 * 5));
  EXPECT_EQ(deviceLookSize(1), deviceLookSize(kMinDeviceLookPitch));
  EXPECT_EQ(deviceLookSize(1000), deviceLookSize(kMaxDeviceLookPitch));
  for (const int pitch : {kMinDeviceLookPitch, 7, kDefaultDeviceLookPitch, kMaxDeviceLookPitch}) {
    const DeviceLook look(pitch);
    EXPECT_EQ(look.draw(LedGrid{}).size(), deviceLookSize(pitch)) << pitch;
  }
}

// Lit LEDs at the top-left corner, a lit pair side by side and a lit block of four, among
// dark ones: each at the place its number names, with black between the dots.
TEST(DeviceLook, LitDotsGlowDarkDotsAreDimAndTheGapsAreBlack) {
  for (const int pitch : {kMinDeviceLookPitch, 9, kDefaultDeviceLookPitch, 32}) {
    SCOPED_TRACE(pitch);
    const DeviceLook look(pitch);
    LedGrid grid{};
    const model::LedNumber topLeft = ledNumber(0, 0);
    grid[topLeft] = true;
    for (const int column : {10, 11}) {
      for (const int row : {3, 4}) grid[ledNumber(column, row)] = true;
    }
    const QImage image = look.draw(grid);

    const QRgb litCentre = image.pixel(look.ledCentre(topLeft));
    EXPECT_GE(std::min({qRed(litCentre), qGreen(litCentre), qBlue(litCentre)}), 220);
    const int darkCentre = brightest(image.pixel(look.ledCentre(ledNumber(0, 1))));
    EXPECT_GT(darkCentre, 15);
    EXPECT_LT(darkCentre, 80);
    // The bottom-left LED is number 0: dark here, so rows are not drawn upside down.
    EXPECT_LT(brightest(image.pixel(look.ledCentre(0))), 80);

    // Between two lit neighbours, and where four lit squares meet; below 8 pixels a dot
    // and its glow fill the whole square.
    const QRect left = look.ledRect(ledNumber(10, 3));
    if (pitch >= 8) {
      EXPECT_LT(brightest(image.pixel(left.right(), left.center().y())), 24);
      EXPECT_LT(brightest(image.pixel(left.bottomRight())), 8);
    }
    // The panel's edge, and its corner.
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(image.width() - 1, pitch / 2), qRgb(0, 0, 0));
  }
}

TEST(DeviceLook, TheGlowLiesAroundTheLitDotAndInsideItsSquare) {
  const DeviceLook look;
  const model::LedNumber n = ledNumber(20, 4);
  LedGrid one{};
  one[n] = true;
  const QImage dark = look.draw(LedGrid{});
  const QImage lit = look.draw(one);

  const QRect square = look.ledRect(n);
  // Just outside the dot: lit, but far below the centre.
  const QPoint halo = look.ledCentre(n) + QPoint(look.pitch() * 2 / 5, 0);
  EXPECT_GT(brightest(lit.pixel(halo)), brightest(dark.pixel(halo)) + 10);
  EXPECT_LT(brightest(lit.pixel(halo)), 160);
  for (int y = 0; y < lit.height(); ++y) {
    for (int x = 0; x < lit.width(); ++x) {
      if (!square.contains(x, y)) {
        ASSERT_EQ(lit.pixel(x, y), dark.pixel(x, y)) << x << "," << y;
      }
    }
  }
}

TEST(DeviceLook, TheSamePictureDrawsTheSameImage) {
  LedGrid grid{};
  for (model::LedNumber n = 0; n < model::kLedCount; n += 3) grid[n] = true;
  const DeviceLook a(12);
  const DeviceLook b(12);
  const QImage first = a.draw(grid);
  EXPECT_EQ(first, a.draw(grid));
  EXPECT_EQ(first, b.draw(grid));
  grid[1] = true;
  EXPECT_NE(first, a.draw(grid));
}

}  // namespace
}  // namespace render
