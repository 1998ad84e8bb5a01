#include "model/flood_fill.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "led_set_checks.hpp"
#include "model/shapes.hpp"

namespace model {
namespace {

// The region the slow way: keep adding LEDs of the same state next to it (left, right,
// above, below, by column and row) until none is added.
LedSet referenceRegion(const LedGrid& grid, LedPosition start) {
  const bool state = grid[ledNumber(start.column, start.row)];
  LedSet region;
  addLed(region, start.column, start.row);
  for (bool grew = true; grew;) {
    grew = false;
    for (int c = 0; c < kColumns; ++c) {
      for (int r = 0; r < kRows; ++r) {
        if (hasLed(region, c, r) || grid[ledNumber(c, r)] != state) continue;
        if (hasLed(region, c - 1, r) || hasLed(region, c + 1, r) || hasLed(region, c, r - 1) ||
            hasLed(region, c, r + 1)) {
          addLed(region, c, r);
          grew = true;
        }
      }
    }
  }
  return region;
}

LedGrid gridOf(const LedSet& lit) {
  LedGrid grid{};
  paint(grid, lit, true);
  return grid;
}

// What a convex outline encloses: in each row, the LEDs between its leftmost and its
// rightmost LED that are not on it.
LedSet enclosedRowByRow(const LedSet& outline) {
  LedSet inside;
  for (int r = 0; r < kRows; ++r) {
    int left = kColumns, right = -1;
    for (int c = 0; c < kColumns; ++c)
      if (hasLed(outline, c, r)) left = std::min(left, c), right = std::max(right, c);
    for (int c = left + 1; c < right; ++c)
      if (!hasLed(outline, c, r)) addLed(inside, c, r);
  }
  return inside;
}

TEST(FloodFill, MatchesTheSlowRegionOnRandomGridsFromEveryLed) {
  std::mt19937 random(7);
  for (int density : {2, 3, 5}) {
    LedGrid grid;
    for (bool& lit : grid) lit = random() % density == 0;
    for (LedNumber n = 0; n < kLedCount; ++n) {
      const LedPosition start{columnOf(n), rowOf(n)};
      const LedSet region = floodRegion(grid, start);
      ASSERT_EQ(region, referenceRegion(grid, start)) << density << picture(region);
    }
  }
}

TEST(FloodFill, Cases) {
  const LedSet frame = rectangleOutline({5, 1}, {15, 6});
  const LedSet inside = filledRectangle({6, 2}, {14, 5});
  const LedSet ellipse = ellipseOutline({0, 0}, {43, 7});
  LedSet all;
  all.set();
  // A dark gap at the top of column 10 and another at the bottom of column 11: LED
  // numbers follow on from one to the other, but the LEDs do not touch.
  const LedSet walls = (filledRectangle({10, 0}, {12, 7}) & ~ledsOf({"..........#"})) &
                       ~ledsOf({"", "", "", "", "", "", "", "...........#"});
  struct Case {
    const char* name;
    LedSet lit;
    LedPosition at;
    LedSet region;
  };
  const Case cases[] = {
      {"inside a closed rectangle", frame, {10, 3}, inside},
      {"outside it", frame, {0, 0}, ~(frame | inside)},
      {"the frame itself", frame, {5, 6}, frame},
      {"inside the largest ellipse", ellipse, {21, 3}, enclosedRowByRow(ellipse)},
      {"a dark grid", LedSet{}, {30, 4}, all},
      {"a lit grid", all, {0, 7}, all},
      {"a lit block touching another only at a corner",
       filledRectangle({2, 2}, {4, 4}) | ledsOf({"", ".#"}),
       {3, 3},
       filledRectangle({2, 2}, {4, 4})},
      {"no way across the end of a column",
       walls,
       {0, 0},
       filledRectangle({0, 0}, {9, 7}) | ledsOf({"..........#"})},
      {"a single dark LED", walls, {11, 7}, ledsOf({"", "", "", "", "", "", "", "...........#"})},
  };
  for (const Case& k : cases) {
    const LedGrid grid = gridOf(k.lit);
    EXPECT_EQ(floodRegion(grid, k.at), k.region) << k.name << picture(floodRegion(grid, k.at));
    // The fill turns exactly that region over.
    const bool was = grid[ledNumber(k.at.column, k.at.row)];
    EXPECT_EQ(litLeds(floodFilled(grid, k.at)), was ? k.lit & ~k.region : k.lit | k.region)
        << k.name;
  }
}

}  // namespace
}  // namespace model
