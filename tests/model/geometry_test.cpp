#include "model/geometry.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace model {
namespace {

// The matrix's byte positions by column (rows 0 to 7), as the device documents them.
constexpr int kDocumentedOrder[kColumns][kRows] = {
    {175, 172, 168, 170, 181, 183, 179, 176},  // column 0
    {174, 173, 169, 171, 180, 182, 178, 177},  // column 1
    {161, 162, 166, 164, 187, 185, 189, 190},  // column 2
    {160, 163, 167, 165, 186, 184, 188, 191},  // column 3
    {159, 156, 152, 154, 197, 199, 195, 192},  // column 4
    {158, 157, 153, 155, 196, 198, 194, 193},  // column 5
    {145, 146, 150, 148, 203, 201, 205, 206},  // column 6
    {144, 147, 151, 149, 202, 200, 204, 207},  // column 7
    {143, 140, 136, 138, 213, 215, 211, 208},  // column 8
    {142, 141, 137, 139, 212, 214, 210, 209},  // column 9
    {129, 130, 134, 132, 219, 217, 221, 222},  // column 10
    {128, 131, 135, 133, 218, 216, 220, 223},  // column 11
    {127, 124, 120, 122, 229, 231, 227, 224},  // column 12
    {126, 125, 121, 123, 228, 230, 226, 225},  // column 13
    {113, 114, 118, 116, 235, 233, 237, 238},  // column 14
    {112, 115, 119, 117, 234, 232, 236, 239},  // column 15
    {111, 108, 104, 106, 245, 247, 243, 240},  // column 16
    {110, 109, 105, 107, 244, 246, 242, 241},  // column 17
    {97, 98, 102, 100, 251, 249, 253, 254},    // column 18
    {96, 99, 103, 101, 250, 248, 252, 255},    // column 19
    {95, 92, 88, 90, 261, 263, 259, 256},      // column 20
    {94, 93, 89, 91, 260, 262, 258, 257},      // column 21
    {81, 82, 86, 84, 267, 265, 269, 270},      // column 22
    {80, 83, 87, 85, 266, 264, 268, 271},      // column 23
    {79, 76, 72, 74, 277, 279, 275, 272},      // column 24
    {78, 77, 73, 75, 276, 278, 274, 273},      // column 25
    {65, 66, 70, 68, 283, 281, 285, 286},      // column 26
    {64, 67, 71, 69, 282, 280, 284, 287},      // column 27
    {63, 60, 56, 58, 293, 295, 291, 288},      // column 28
    {62, 61, 57, 59, 292, 294, 290, 289},      // column 29
    {49, 50, 54, 52, 299, 297, 301, 302},      // column 30
    {48, 51, 55, 53, 298, 296, 300, 303},      // column 31
    {47, 44, 40, 42, 309, 311, 307, 304},      // column 32
    {46, 45, 41, 43, 308, 310, 306, 305},      // column 33
    {33, 34, 38, 36, 315, 313, 317, 318},      // column 34
    {32, 35, 39, 37, 314, 312, 316, 319},      // column 35
    {31, 28, 24, 26, 325, 327, 323, 320},      // column 36
    {30, 29, 25, 27, 324, 326, 322, 321},      // column 37
    {17, 18, 22, 20, 331, 329, 333, 334},      // column 38
    {16, 19, 23, 21, 330, 328, 332, 335},      // column 39
    {15, 12, 8, 10, 341, 343, 339, 336},       // column 40
    {14, 13, 9, 11, 340, 342, 338, 337},       // column 41
    {1, 2, 6, 4, 347, 345, 349, 350},          // column 42
    {0, 3, 7, 5, 346, 344, 348, 351},          // column 43
};

TEST(Geometry, NumberingRoundTripsAndCornersSitWhereTheMatrixHasThem) {
  for (LedNumber n = 0; n < kLedCount; ++n) EXPECT_EQ(ledNumber(columnOf(n), rowOf(n)), n);
  EXPECT_EQ(ledNumber(0, 7), 0);     // bottom left
  EXPECT_EQ(ledNumber(0, 0), 7);     // top left
  EXPECT_EQ(ledNumber(43, 7), 344);  // bottom right
  EXPECT_EQ(ledNumber(43, 0), 351);  // top right
}

TEST(PanelByteOrderTest, MatchesTheDocumentedTableForEveryLed) {
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r)
      EXPECT_EQ(PanelByteOrder[ledNumber(c, r)], kDocumentedOrder[c][r])
          << "column " << c << " row " << r;
}

TEST(PanelByteOrderTest, IsAPermutationWithTheBottomHalfTurnedAboutTheCentre) {
  auto sorted = PanelByteOrder;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < kLedCount; ++i) ASSERT_EQ(sorted[i], i);
  for (LedNumber n = 0; n < kLedCount; ++n) {
    const int c = columnOf(n), r = rowOf(n);
    if (r >= 4) {
      EXPECT_EQ(PanelByteOrder[n] - 176, PanelByteOrder[ledNumber(43 - c, 7 - r)]);
    }
  }
}

TEST(PanelByteOrderTest, KnownPositions) {
  struct Case {
    int column, row, position;
  };
  for (const Case& k :
       {Case{0, 7, 176}, Case{0, 0, 175}, Case{1, 7, 177}, Case{43, 7, 351}, Case{43, 0, 0},
        Case{42, 0, 1}, Case{42, 1, 2}, Case{43, 1, 3}, Case{39, 0, 16}}) {
    EXPECT_EQ(PanelByteOrder[ledNumber(k.column, k.row)], k.position)
        << "column " << k.column << " row " << k.row;
  }
}

TEST(Geometry, SquaresTileTheGridWithSharedEdges) {
  const Square first = ledSquare(7);
  EXPECT_EQ(first.x, 24);
  EXPECT_EQ(first.y, 24);
  EXPECT_EQ(first.width, 25);
  EXPECT_EQ(first.height, 25);
  const Square last = ledSquare(344);  // bottom right
  EXPECT_EQ(last.x + last.width - 1, 1080);
  EXPECT_EQ(last.y + last.height - 1, 216);
}

TEST(Geometry, PressOnASharedLineGoesToTheShapeHigherInTheStack) {
  struct Case {
    int x, y;
    std::optional<LedNumber> led;
  };
  const Case cases[] = {
      {47, 30, 7},
      {48, 30, 15},  // vertical line shared by columns 0 and 1: the right one
      {30, 48, 6},   // horizontal line shared by rows 0 and 1: the lower one
      {48, 48, 14},  // where four squares meet: the lower right
      {24, 24, 7},   // a corner of the square, outside the circle
      {1080, 216, 344},
      {1081, 30, std::nullopt},
      {30, 217, std::nullopt},
      {23, 30, std::nullopt},
      {30, 23, std::nullopt},
  };
  for (const Case& k : cases) EXPECT_EQ(ledAt(k.x, k.y), k.led) << k.x << "," << k.y;
}

}  // namespace
}  // namespace model
