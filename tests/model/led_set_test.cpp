/*
 * Checks painting a set of LEDs onto a grid and mirroring a set left to right, with expected sets
 * drawn as text rows or built from shapes.
 */
#include "model/led_set.hpp"

#include <gtest/gtest.h>

#include "led_set_checks.hpp"
#include "model/shapes.hpp"

namespace model {
namespace {

TEST(LedSet, PaintsLitOrDarkAndLeavesTheRest) {
  LedGrid grid{};
  grid[ledNumber(0, 0)] = true;
  grid[ledNumber(9, 3)] = true;
  const LedSet line = lineLeds({2, 3}, {9, 3});
  // LED (9, 3) is already lit and must stay so: painting sets LEDs, it does not toggle them.
  paint(grid, line, true);
  EXPECT_EQ(litLeds(grid), line | ledsOf({"#"}));
  // Columns 5 to 20 go dark, which leaves columns 2 to 4 of the line and the corner LED.
  paint(grid, lineLeds({5, 3}, {20, 3}), false);
  EXPECT_EQ(litLeds(grid), ledsOf({"#", "", "", "..###"}));
}

TEST(LedSet, MirrorImageSwapsColumnCWith43MinusC) {
  struct Case {
    LedSet in, image;
  };
  LedSet left, right;
  addLed(left, 0, 0), addLed(left, 5, 3), addLed(left, 21, 7);
  addLed(right, 43, 0), addLed(right, 38, 3), addLed(right, 22, 7);
  const Case cases[] = {
      {left, right},
      {right, left},
      {LedSet{}, LedSet{}},
      {filledRectangle({21, 0}, {22, 7}), filledRectangle({21, 0}, {22, 7})},
      {lineLeds({0, 0}, {10, 6}), lineLeds({43, 0}, {33, 6})},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(mirrorImage(k.in), k.image) << picture(k.in);
    EXPECT_EQ(mirrorImage(mirrorImage(k.in)), k.in);
    EXPECT_EQ(withMirrorImage(k.in), k.in | k.image);
  }
}

}  // namespace
}  // namespace model
