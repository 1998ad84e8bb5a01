/*
 * Checks lifting rectangular blocks out of a grid, moving them and putting them back, partly
 * against results worked out LED by LED. A block is moved either in one go by movedBlock, or by
 * lifting it into a FloatingBlock, changing its position and asking shown() for the resulting
 * picture; both ways must agree. Parts off the matrix are missing from the shown picture but stay
 * in the floating block. The other tests cover clipping at the edges and turning a list of picture
 * states into a block.
 */
#include "model/led_block.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "led_set_checks.hpp"
#include "model/floating_block.hpp"
#include "support/random_grid.hpp"

namespace model {
namespace {

using testvalues::randomGrid;

bool within(const LedRect& rect, int c, int r) {
  return c >= rect.column && c <= rect.right() && r >= rect.row && r <= rect.bottom();
}

// A move LED by LED: where the block lands it shows its own LEDs, where it was (and
// is no longer) is dark, everything else stays.
LedGrid referenceMove(const LedGrid& grid, const LedRect& from, LedPosition to) {
  const LedRect at{to.column, to.row, from.width, from.height};
  LedGrid out = grid;
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < kRows; ++r) {
      // The landing place is tested first, so where old and new place overlap the block wins.
      // Moving columns 10 to 15 one to the right, column 11 takes its LEDs from 11 - 11 + 10 = 10,
      // and only column 10 goes dark. Reading from grid rather than out keeps LEDs already written
      // from being moved again.
      if (within(at, c, r)) {
        out[ledNumber(c, r)] = grid[ledNumber(c - at.column + from.column, r - at.row + from.row)];
      } else if (within(from, c, r)) {
        out[ledNumber(c, r)] = false;
      }
    }
  }
  return out;
}

TEST(LedBlock, MovesInEveryDirectionAndPastEachEdgeAreCut) {
  const LedRect rect{10, 2, 6, 4};
  struct Case {
    const char* name;
    LedPosition to;
  };
  // The block covers columns 10 to 15 and rows 2 to 5. At column -3 its first three columns are
  // cut; at column 44 or row -4 nothing lands and only the darkened old place remains.
  const Case cases[] = {
      {"one right", {11, 2}},       {"one left", {9, 2}},        {"one up", {10, 1}},
      {"one down", {10, 3}},        {"nowhere", {10, 2}},        {"far, no overlap", {30, 0}},
      {"past the left", {-3, 2}},   {"past the right", {41, 2}}, {"past the top", {10, -2}},
      {"past the bottom", {10, 6}}, {"past a corner", {40, 6}},  {"off the matrix", {44, 0}},
      {"off the top", {0, -4}},
  };
  for (unsigned seed : {1u, 2u}) {
    const LedGrid grid = randomGrid(seed);
    for (const Case& k : cases) {
      EXPECT_EQ(litLeds(movedBlock(grid, rect, k.to)), litLeds(referenceMove(grid, rect, k.to)))
          << k.name << picture(litLeds(movedBlock(grid, rect, k.to)));
      FloatingBlock floating = liftBlock(grid, rect);
      floating.at = k.to;
      EXPECT_EQ(floating.shown(), movedBlock(grid, rect, k.to)) << k.name;
    }
  }
}

TEST(LedBlock, AFloatingBlockLosesNothingUntilPutDown) {
  const LedGrid grid = randomGrid(3);
  const LedRect rect{0, 0, 5, 3};
  FloatingBlock floating = liftBlock(grid, rect);
  EXPECT_EQ(floating.shown(), grid);
  // Far past the left edge and back: every LED is still there.
  for (int step = 0; step < 7; ++step) --floating.at.column;
  // Columns -7 to -3: the whole block is off the matrix here, yet it keeps its full size.
  EXPECT_EQ(floating.rect(), (LedRect{-7, 0, 5, 3}));
  for (int step = 0; step < 7; ++step) ++floating.at.column;
  EXPECT_EQ(floating.shown(), grid);
  // Putting it down past the edge is what cuts: lifted again and moved back, the two
  // columns that were off the matrix are gone.
  floating.at = {-2, 0};
  // With the block at column -2, its last three columns show at columns 0 to 2, so only those can
  // be lifted again.
  FloatingBlock again = liftBlock(floating.shown(), {0, 0, 3, 3});
  again.at = {2, 0};
  LedGrid expected = grid;
  darken(expected, {0, 0, 2, 3});
  EXPECT_EQ(again.shown(), expected);
}

TEST(LedBlock, CopiesClippedBlocksAndDarkens) {
  const LedGrid grid = randomGrid(4);
  // Columns 40 to 43 and rows 5 to 7 are all that lies on the matrix, hence 4 x 3.
  const LedBlock block = copyBlock(grid, {40, 5, 10, 10});
  ASSERT_EQ(block.width, 4);
  ASSERT_EQ(block.height, 3);
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 3; ++r) EXPECT_EQ(block.lit(c, r), grid[ledNumber(40 + c, 5 + r)]);
  EXPECT_EQ(copyBlock(grid, {44, 0, 3, 3}).width, 0);

  LedGrid darkened = grid;
  // On the matrix this covers columns 0 and 1 and rows 6 and 7.
  darken(darkened, {-1, 6, 3, 5});
  for (LedNumber n = 0; n < kLedCount; ++n) {
    const bool inside = columnOf(n) <= 1 && rowOf(n) >= 6;
    EXPECT_EQ(darkened[n], inside ? false : grid[n]);
  }
}

TEST(LedBlock, PictureStatesBecomeABlockOnlyWhenTheyFit) {
  // A 3 x 2 picture, row by row: lit on the diagonal.
  const bool states[] = {true, false, false, false, true, false};
  const auto block = blockFromStates(3, 2, states);
  ASSERT_TRUE(block.has_value());
  LedGrid grid{};
  putBlock(grid, *block, {42, 6});  // its last column falls past the right edge
  LedSet expected;
  addLed(expected, 42, 6);
  addLed(expected, 43, 7);
  EXPECT_EQ(litLeds(grid), expected) << picture(litLeds(grid));
  EXPECT_EQ(copyBlock(grid, {42, 6, 2, 2}).lit(0, 0), true);

  const std::span<const bool> none;
  struct Case {
    int width, height;
    std::size_t count;
    bool fits;
  };
  // A size fits when it is at least 1 x 1, at most 44 x 8, and has exactly width times height
  // states. For -1 x -1 the product is 1 and matches the count, so the sides have to be checked on
  // their own.
  const Case cases[] = {{44, 8, 352, true}, {1, 1, 1, true},  {0, 1, 0, false}, {45, 1, 45, false},
                        {1, 9, 9, false},   {3, 2, 5, false}, {3, 2, 7, false}, {-1, -1, 1, false}};
  for (const Case& k : cases) {
    // std::vector<bool> packs its bits and cannot back a span of bool, hence the plain array. The
    // extra element leaves storage to point at when the count is 0, and stays outside the span.
    const std::unique_ptr<bool[]> data(new bool[k.count + 1]());
    EXPECT_EQ(
        blockFromStates(k.width, k.height, std::span<const bool>(data.get(), k.count)).has_value(),
        k.fits)
        << k.width << "x" << k.height << " from " << k.count;
  }
  EXPECT_FALSE(blockFromStates(2, 2, none).has_value());
}

}  // namespace
}  // namespace model
