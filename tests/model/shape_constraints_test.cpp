#include "model/shape_constraints.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace model {
namespace {

TEST(ShapeConstraints, LineEndSnapsToTheNearestOfEightDirections) {
  struct Case {
    LedPosition start, pointer, end;
  };
  const Case cases[] = {
      {{10, 4}, {20, 5}, {20, 4}},   // shallow: horizontal
      {{10, 4}, {30, 7}, {30, 4}},   // 8.5 degrees
      {{10, 4}, {11, 0}, {10, 0}},   // steep: vertical
      {{10, 4}, {13, 1}, {13, 1}},   // exactly 45 degrees
      {{10, 4}, {14, 1}, {14, 0}},   // near 45: the nearest diagonal LED
      {{10, 4}, {5, 7}, {7, 7}},     // down-left, shortened at the bottom edge
      {{10, 4}, {3, 11}, {7, 7}},    // pointer off the matrix: clipped first
      {{40, 1}, {60, 20}, {43, 4}},  // down-right, stopped by the right edge
      {{10, 4}, {10, 4}, {10, 4}},  {{0, 7}, {-5, 7}, {0, 7}},
  };
  for (const Case& k : cases) {
    const LedPosition end = snappedLineEnd(k.start, k.pointer);
    EXPECT_EQ(end.column, k.end.column) << k.pointer.column << "," << k.pointer.row;
    EXPECT_EQ(end.row, k.end.row) << k.pointer.column << "," << k.pointer.row;
  }
}

TEST(ShapeConstraints, SquareCornerKeepsBothSidesEqual) {
  struct Case {
    LedPosition start, pointer, corner;
  };
  const Case cases[] = {
      {{10, 2}, {15, 3}, {15, 7}},  // the larger side wins, room below is 5
      {{10, 2}, {12, 2}, {12, 4}},  // level: towards the side with more room
      {{10, 6}, {7, 6}, {7, 3}},   {{40, 6}, {43, 7}, {41, 7}},  // shrunk to the room left below
      {{20, 7}, {0, 0}, {13, 0}},                                // at most 8 x 8
      {{5, 5}, {5, 5}, {5, 5}},
  };
  for (const Case& k : cases) {
    const LedPosition corner = squareCorner(k.start, k.pointer);
    EXPECT_EQ(corner.column, k.corner.column) << k.pointer.column << "," << k.pointer.row;
    EXPECT_EQ(corner.row, k.corner.row) << k.pointer.column << "," << k.pointer.row;
  }
}

TEST(ShapeConstraints, EveryResultStaysOnTheMatrixWithItsShape) {
  for (LedNumber from = 0; from < kLedCount; ++from) {
    const LedPosition start{columnOf(from), rowOf(from)};
    for (int c = -3; c < kColumns + 3; ++c) {
      for (int r = -3; r < kRows + 3; ++r) {
        const LedPosition end = snappedLineEnd(start, {c, r});
        const int dx = std::abs(end.column - start.column), dy = std::abs(end.row - start.row);
        ASSERT_TRUE(inMatrix(end));
        ASSERT_TRUE(dx == 0 || dy == 0 || dx == dy);
        const LedPosition corner = squareCorner(start, {c, r});
        ASSERT_TRUE(inMatrix(corner));
        ASSERT_EQ(std::abs(corner.column - start.column), std::abs(corner.row - start.row));
      }
    }
  }
}

}  // namespace
}  // namespace model
