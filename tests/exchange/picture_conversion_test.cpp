#include "exchange/picture_conversion.hpp"

#include <gtest/gtest.h>

#include <QPainter>
#include <vector>

namespace exchange {
namespace {

// White, with black rectangles: what people draw.
QImage drawing(QSize size, const std::vector<QRect>& black) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  for (const QRect& r : black) painter.fillRect(r, Qt::black);
  return image;
}

model::LedGrid litIn(const std::vector<QRect>& rects) {
  model::LedGrid grid{};
  for (const QRect& r : rects) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) grid[model::ledNumber(x, y)] = true;
    }
  }
  return grid;
}

model::LedGrid converted(const QImage& image, const ConversionOptions& options) {
  PixelTally tally;
  return convert(PictureSource(image), options, tally);
}

int litCount(const model::LedGrid& grid) {
  return static_cast<int>(std::count(grid.begin(), grid.end(), true));
}

TEST(Placement, EachPutsThePictureWhereItSays) {
  struct Case {
    const char* name;
    QImage picture;
    Placement placement;
    std::vector<QRect> lit;
  };
  const Case cases[] = {
      // An 8 x 8 black square fits at its own size, centred across.
      {"contain square", drawing({8, 8}, {{0, 0, 8, 8}}), Placement::kContain, {{18, 0, 8, 8}}},
      // Twice the matrix's width: halved, centred down.
      {"contain wide", drawing({88, 8}, {{0, 0, 88, 8}}), Placement::kContain, {{0, 2, 44, 4}}},
      // Doubled to fill the width; its left half black.
      {"cover enlarges", drawing({22, 8}, {{0, 0, 11, 8}}), Placement::kCover, {{0, 0, 22, 8}}},
      // Twice the matrix's height: only the middle 8 rows show, rows 4 to 11.
      {"cover crops",
       drawing({44, 16}, {{0, 0, 44, 6}, {0, 12, 44, 4}}),
       Placement::kCover,
       {{0, 0, 44, 2}}},
      {"stretch", drawing({2, 2}, {{0, 0, 1, 1}}), Placement::kStretch, {{0, 0, 22, 4}}},
      // Pixel for pixel: only what lies in the top-left 44 x 8 counts.
      {"none",
       drawing({50, 10}, {{43, 7, 1, 1}, {44, 0, 1, 1}, {0, 8, 1, 1}}),
       Placement::kNone,
       {{43, 7, 1, 1}}},
      {"none smaller", drawing({3, 2}, {{0, 0, 3, 2}}), Placement::kNone, {{0, 0, 3, 2}}},
      // The matrix's own size is taken as it is by every placement.
      {"contain 44 x 8", drawing({44, 8}, {{5, 1, 3, 2}}), Placement::kContain, {{5, 1, 3, 2}}},
      {"stretch 44 x 8", drawing({44, 8}, {{5, 1, 3, 2}}), Placement::kStretch, {{5, 1, 3, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(converted(c.picture, {.placement = c.placement}), litIn(c.lit));
  }
}

// One pixel at 1:1 against the rule: the top-left LED alone can light.
TEST(PixelRule, ThresholdEdgeAlphaAndInvert) {
  struct Case {
    const char* name;
    QColor colour;
    std::optional<int> threshold;
    bool invert;
    bool lit;
  };
  const Case cases[] = {
      {"exactly at the threshold stays dark", QColor(128, 128, 128), 128, false, false},
      {"one below lights", QColor(127, 127, 127), 128, false, true},
      {"threshold one above lights it", QColor(128, 128, 128), 129, false, true},
      {"threshold 0 lights nothing", QColor(0, 0, 0), 0, false, false},
      {"threshold 255: white stays dark", QColor(255, 255, 255), 255, false, false},
      {"threshold 255: all but white", QColor(254, 254, 254), 255, false, true},
      {"pure black only: nearly black", QColor(1, 0, 0), std::nullopt, false, false},
      {"pure black only: black", QColor(0, 0, 0), std::nullopt, false, true},
      {"less than half opaque", QColor(0, 0, 0, 127), 128, false, false},
      {"half opaque", QColor(0, 0, 0, 128), 128, false, true},
      {"transparent, inverted", QColor(0, 0, 0, 0), 128, true, true},
      {"black, inverted", QColor(0, 0, 0), 128, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QImage pixel(1, 1, QImage::Format_ARGB32);
    pixel.setPixelColor(0, 0, c.colour);
    model::LedGrid expected{};
    if (c.invert) expected.fill(true);
    expected[model::ledNumber(0, 0)] = c.lit;
    EXPECT_EQ(
        converted(pixel,
                  {.placement = Placement::kNone, .threshold = c.threshold, .invert = c.invert}),
        expected);
  }
}

TEST(Dithering, SpreadsMidGreyAndKeepsBlackAndWhite) {
  QImage grey(model::kColumns, model::kRows, QImage::Format_RGB32);
  grey.fill(QColor(128, 128, 128));
  EXPECT_EQ(litCount(converted(grey, {.dither = Dither::kNone})), 0);

  // Ordered: every 4 x 4 block lights half of its LEDs, the same ones.
  const model::LedGrid ordered = converted(grey, {.dither = Dither::kOrdered});
  EXPECT_EQ(litCount(ordered), model::kLedCount / 2);
  for (int y = 0; y < model::kRows; ++y) {
    for (int x = 4; x < model::kColumns; ++x) {
      EXPECT_EQ(ordered[model::ledNumber(x, y)], ordered[model::ledNumber(x % 4, y % 4)]);
    }
  }
  // Floyd-Steinberg: about half, and no row all one way.
  const model::LedGrid diffused = converted(grey, {.dither = Dither::kFloydSteinberg});
  EXPECT_NEAR(litCount(diffused), model::kLedCount / 2, 8);
  for (int y = 0; y < model::kRows; ++y) {
    int row = 0;
    for (int x = 0; x < model::kColumns; ++x) row += diffused[model::ledNumber(x, y)] ? 1 : 0;
    EXPECT_GT(row, 0);
    EXPECT_LT(row, model::kColumns);
  }

  // A drawing in black and white owes nothing: both give it back as it is.
  const QImage drawn = drawing({44, 8}, {{3, 0, 10, 8}, {30, 2, 5, 3}});
  for (const Dither dither : {Dither::kOrdered, Dither::kFloydSteinberg}) {
    EXPECT_EQ(converted(drawn, {.dither = dither}), litIn({{3, 0, 10, 8}, {30, 2, 5, 3}}));
  }
  // Transparent pixels take no error and stay dark.
  QImage halfClear = grey.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < model::kRows; ++y) {
    for (int x = 22; x < model::kColumns; ++x) halfClear.setPixelColor(x, y, Qt::transparent);
  }
  for (const Dither dither : {Dither::kOrdered, Dither::kFloydSteinberg}) {
    const model::LedGrid grid = converted(halfClear, {.dither = dither});
    for (int y = 0; y < model::kRows; ++y) {
      for (int x = 22; x < model::kColumns; ++x) EXPECT_FALSE(grid[model::ledNumber(x, y)]);
    }
  }
}

TEST(PictureSource, KeepsASmallWorkingCopyOfALargePicture) {
  QImage photo(4000, 3000, QImage::Format_RGB32);
  photo.fill(Qt::white);
  QPainter(&photo).fillRect(0, 0, 2000, 3000, Qt::black);
  const PictureSource source(photo);
  EXPECT_EQ(source.size(), QSize(4000, 3000));
  EXPECT_LE(source.workingCopy().width(), 4 * model::kColumns);
  // Contain: 11 x 8 in the middle, its left half black (the middle column grey).
  const model::LedGrid grid = converted(photo, {});
  EXPECT_EQ(source.target(Placement::kContain), QRect(16, 0, 11, 8));
  for (int y = 0; y < model::kRows; ++y) {
    EXPECT_TRUE(grid[model::ledNumber(16, y)]);
    EXPECT_TRUE(grid[model::ledNumber(20, y)]);
    EXPECT_FALSE(grid[model::ledNumber(22, y)]);
    EXPECT_FALSE(grid[model::ledNumber(15, y)]);
  }
}

}  // namespace
}  // namespace exchange
