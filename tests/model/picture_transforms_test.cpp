/*
 * Checks the transforms of a whole picture: shifts by one LED that wrap at the edges, flips and
 * inversion. One test compares small hand-made pictures with their expected results; the other
 * uses random pictures to show that each transform can be undone.
 */
#include "model/picture_transforms.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "support/random_grid.hpp"

namespace model {
namespace {

using testvalues::randomGrid;

LedGrid with(std::initializer_list<std::pair<int, int>> litAt) {
  LedGrid grid{};
  for (auto [column, row] : litAt) grid[ledNumber(column, row)] = true;
  return grid;
}

TEST(PictureTransforms, MoveLedsWhereExpectedAndWrapAtTheEdges) {
  struct Case {
    const char* name;
    // A plain function pointer holds the flips directly; shifted takes a direction as well, so the
    // table wraps it in lambdas, which convert because they capture nothing.
    LedGrid (*transform)(const LedGrid&);
    LedGrid in, out;
  };
  // Each shift has one LED in the open and one at the edge it moves towards: shifting left takes
  // column 0 to column 43. A horizontal flip takes column c to 43 - c, so 10 becomes 33; a
  // vertical one takes row r to 7 - r, so 1 becomes 6.
  const Case cases[] = {
      {"left", [](const LedGrid& g) { return shifted(g, ShiftDirection::kLeft); },
       with({{5, 2}, {0, 7}}), with({{4, 2}, {43, 7}})},
      {"right", [](const LedGrid& g) { return shifted(g, ShiftDirection::kRight); },
       with({{5, 2}, {43, 0}}), with({{6, 2}, {0, 0}})},
      {"up", [](const LedGrid& g) { return shifted(g, ShiftDirection::kUp); },
       with({{5, 2}, {9, 0}}), with({{5, 1}, {9, 7}})},
      {"down", [](const LedGrid& g) { return shifted(g, ShiftDirection::kDown); },
       with({{5, 2}, {9, 7}}), with({{5, 3}, {9, 0}})},
      {"flip h", &flippedHorizontally, with({{0, 1}, {10, 7}}), with({{43, 1}, {33, 7}})},
      {"flip v", &flippedVertically, with({{0, 1}, {10, 7}}), with({{0, 6}, {10, 0}})},
  };
  for (const Case& k : cases) EXPECT_EQ(k.transform(k.in), k.out) << k.name;

  LedGrid all;
  all.fill(true);
  EXPECT_EQ(inverted(LedGrid{}), all);
  EXPECT_EQ(inverted(with({{3, 3}}))[ledNumber(3, 3)], false);
}

TEST(PictureTransforms, UndoEachOtherAndLoseNothing) {
  const auto left = [](const LedGrid& g) { return shifted(g, ShiftDirection::kLeft); };
  const auto right = [](const LedGrid& g) { return shifted(g, ShiftDirection::kRight); };
  const auto up = [](const LedGrid& g) { return shifted(g, ShiftDirection::kUp); };
  const auto down = [](const LedGrid& g) { return shifted(g, ShiftDirection::kDown); };
  for (unsigned seed : {1u, 2u, 3u}) {
    const LedGrid g = randomGrid(seed, 3);
    // This holds only because shifts wrap; if the edge column were dropped, shifting back could
    // not restore it.
    EXPECT_EQ(right(left(g)), g);
    EXPECT_EQ(down(up(g)), g);
    EXPECT_EQ(flippedHorizontally(flippedHorizontally(g)), g);
    EXPECT_EQ(flippedVertically(flippedVertically(g)), g);
    EXPECT_EQ(inverted(inverted(g)), g);
    // A full turn in either direction comes back.
    LedGrid turned = g;
    // 44 shifts left bring each column back to its place, and 8 shifts down do the same for the
    // rows.
    for (int i = 0; i < kColumns; ++i) turned = left(turned);
    EXPECT_EQ(turned, g);
    for (int i = 0; i < kRows; ++i) turned = down(turned);
    EXPECT_EQ(turned, g);
    // No LED is lost: a shift keeps the count of lit ones.
    const LedGrid moved = left(g);
    EXPECT_EQ(std::count(g.begin(), g.end(), true), std::count(moved.begin(), moved.end(), true));
  }
}

}  // namespace
}  // namespace model
