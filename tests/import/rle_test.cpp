// The RLE state machine on hand-made streams: runs, literals with their padding, deltas,
// ends of line and of bitmap, clipping at the row's end, and where decoding stops.
#include "import/rle.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct Case {
  std::string name;
  bool nibbles;
  std::uint32_t width;
  std::uint32_t height;
  std::vector<std::uint8_t> data;
  // The area's rows from the top, as far as the picture reaches: a hex digit per pixel
  // for its index, '.' where the data set nothing.
  std::vector<std::string> rows;
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

std::vector<std::string> rowsOf(const bmp::IndexArea& area, const Case& c) {
  std::vector<std::string> rows;
  for (std::uint32_t y = 0; y < std::min<std::uint32_t>(c.height, bmp::kAreaHeight); ++y) {
    std::string row;
    for (std::uint32_t x = 0; x < std::min<std::uint32_t>(c.width, bmp::kAreaWidth); ++x) {
      const int i = static_cast<int>(y * bmp::kAreaWidth + x);
      row += area.present[i] ? "0123456789abcdef"[area.index[i] & 15] : '.';
    }
    rows.push_back(row);
  }
  return rows;
}

class RleStream : public testing::TestWithParam<Case> {};

TEST_P(RleStream, SetsExactlyThePixelsTheDataGives) {
  const Case& c = GetParam();
  bmp::RleDecoder whole(c.nibbles, c.width, c.height);
  whole.feed(c.data);
  EXPECT_EQ(rowsOf(whole.area(), c), c.rows);

  // Data arrives in chunks of any size: byte by byte must give the same.
  bmp::RleDecoder piecewise(c.nibbles, c.width, c.height);
  for (std::uint8_t byte : c.data) piecewise.feed({&byte, 1});
  EXPECT_EQ(rowsOf(piecewise.area(), c), c.rows);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, RleStream,
    testing::ValuesIn(std::vector<Case>{
        // name, RLE4, width, height, data, area rows from the top
        {"Rle8RunLiteralAndPadding", false, 6, 2,
         {3, 1, 0, 3, 2, 3, 4, 0, 0, 0, 6, 5, 0, 1}, {"555555", "111234"}},
        {"Rle8RunIsClippedNotWrapped", false, 4, 2,
         {9, 1, 0, 0, 2, 2, 0, 1}, {"22..", "1111"}},
        {"Rle8DeltaSkipsPixels", false, 5, 2,
         {1, 1, 0, 2, 2, 1, 1, 2, 0, 1}, {"...2.", "1...."}},
        {"Rle8LiteralIsClippedAndItsBytesSkipped", false, 3, 2,
         {0, 5, 1, 2, 3, 4, 5, 0, 0, 0, 1, 6, 0, 1}, {"6..", "123"}},
        {"Rle4RunAlternatesNibbles", true, 6, 2,
         {5, 0x12, 0, 0, 0, 3, 0x34, 0x50, 0, 1}, {"345...", "12121."}},
        {"Rle4OddLiteralIsPadded", true, 8, 1,
         {0, 5, 0x12, 0x34, 0x50, 0, 2, 0x77, 0, 1}, {"1234577."}},
        {"EndOfBitmapStopsEverything", false, 3, 2,
         {2, 9, 0, 1, 3, 3}, {"...", "99."}},
        {"DataEndingEarlyLeavesTheRest", false, 3, 2,
         {2, 9, 0}, {"...", "99."}},
        {"DeltaPastTheTopEnds", false, 2, 2,
         {0, 2, 0, 5, 2, 7}, {"..", ".."}},
        {"EndOfLinePastTheTopEnds", false, 2, 1,
         {0, 0, 2, 7}, {".."}},
        {"RowsBelowTheAreaAreDropped", false, 2, 10,
         {2, 1, 0, 0, 2, 2, 0, 0, 2, 3, 0, 0, 0, 2, 0, 6, 2, 4, 0, 1},
         {"44", "..", "..", "..", "..", "..", "..", "33"}},
        {"WideRowsKeepTheirLeftPart", false, 300, 1,
         {200, 1, 100, 2, 0, 1}, {std::string(44, '1')}},
    }),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(RleStream, StopsOnceTheLastPixelOfTheAreaIsPassed) {
  // A top row of 100 pixels: the first run covers the area, the rest is never needed.
  const std::vector<std::uint8_t> data{44, 1, 50, 2, 0, 1};
  bmp::RleDecoder decoder(false, 100, 1);
  EXPECT_EQ(decoder.feed(data), 2u);
  EXPECT_TRUE(decoder.finished());
}

TEST(RleStream, RunsToTheEndOfTheAreaRowsWhenTheyComeLast) {
  // Bottom-up: the area's rows are the last in the data, so nothing ends the decoding early.
  bmp::RleDecoder decoder(false, 2, 20);
  std::vector<std::uint8_t> data;
  for (int row = 0; row < 19; ++row) data.insert(data.end(), {2, 1, 0, 0});
  EXPECT_EQ(decoder.feed(data), data.size());
  EXPECT_FALSE(decoder.finished());
  decoder.feed(std::vector<std::uint8_t>{1, 3, 0, 1});
  EXPECT_TRUE(decoder.finished());
  EXPECT_TRUE(decoder.area().present[0]);
  EXPECT_EQ(decoder.area().index[0], 3);
}

// Rows further up, for bands of a sheet: only they are kept, and decoding stops once it
// has passed the top one. Stored rows 0 to 5 (bottom-up) of 2 x 6 are runs of 1 to 6.
TEST(RleStream, KeepsOnlyTheRowsAskedForAndStopsAboveThem) {
  // Written out: GCC 12 at -O3 takes a loop of inserts here for an overflow.
  const std::vector<std::uint8_t> data = {2, 1, 0, 0, 2, 2, 0, 0, 2, 3, 0, 0,
                                          2, 4, 0, 0, 2, 5, 0, 0, 2, 6, 0, 0};
  struct Band {
    std::uint32_t top;
    std::uint32_t rows;
    std::vector<std::string> kept;  // from the top
    std::size_t used;               // bytes taken before finishing
  };
  for (const Band& band : {Band{2, 2, {"44", "33"}, 14},             // stored rows 3 and 2
                           Band{4, 8, {"22", "11"}, 6},              // past the bottom
                           Band{6, 8, {}, 0}, Band{0, 0, {}, 0}}) {  // nothing to keep
    SCOPED_TRACE(testing::Message() << "top " << band.top << ", rows " << band.rows);
    bmp::RleDecoder decoder(false, 2, 6, band.top, band.rows);
    EXPECT_EQ(decoder.feed(data), band.used);
    EXPECT_TRUE(decoder.finished());
    const Case shape{"", false, 2, static_cast<std::uint32_t>(band.kept.size()), {}, {}};
    EXPECT_EQ(decoder.area().present.size(), band.kept.size() * bmp::kAreaWidth);
    EXPECT_EQ(rowsOf(decoder.area(), shape), band.kept);
  }
  // Memory follows the rows asked for, not the picture's height.
  EXPECT_EQ(bmp::RleDecoder(false, 2, 0x7FFF'FFFF, 100, 16).area().present.size(),
            16u * bmp::kAreaWidth);
}

}  // namespace
