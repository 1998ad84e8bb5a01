// Bands of 44 x 8 further down a picture, as a sheet of pictures is read: each band is
// what the same rows give as a picture of their own, in every encoding and row order,
// and many bands read in one pass are the same as one band at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "import/bitmap.hpp"
#include "import/byte_source.hpp"
#include "import/decode.hpp"
#include "support/bmp_encodings.hpp"
#include "support/bmp_writer.hpp"
#include "test_pictures.hpp"

namespace {

using namespace bmptest;
using Bytes = std::vector<std::uint8_t>;

const std::vector<Rgb> kFour{kBlue, kBlack, kWhite, kRed};
const std::vector<Encoding> kEncodings = bmpEncodings({kFour, {kWhite, kBlack}});

// How many of black, white, red and blue the encoding can hold.
int coloursOf(const Encoding& e) {
  return e.format.palette.empty() ? 4 : static_cast<int>(e.format.palette.size());
}

// Rows [top, top + rows) of `image`, as far as it reaches.
Image rowsOf(const Image& image, int top, int rows) {
  Image cut(image.width, std::min(rows, image.height - top));
  for (int y = 0; y < cut.height; ++y) {
    for (int x = 0; x < cut.width; ++x) cut.at(x, y) = image.at(x, top + y);
  }
  return cut;
}

bmp::LoadResult decodeBand(const Bytes& file, std::uint32_t top) {
  bmp::MemorySource source(file.data(), file.size());
  return bmp::decodeBitmapBand(source, top);
}

bmp::BandsResult decodeBands(const Bytes& file, std::uint32_t top, std::size_t count) {
  bmp::MemorySource source(file.data(), file.size());
  return bmp::decodeBitmapBands(source, top, count);
}

void expectSamePixels(const bmp::Picture& actual, const bmp::Picture& expected) {
  EXPECT_EQ(actual.present, expected.present);
  EXPECT_EQ(actual.area, expected.area);
}

class Band : public testing::TestWithParam<Encoding> {};

TEST_P(Band, IsItsRowsDecodedAsAPictureOfTheirOwn) {
  const Encoding& e = GetParam();
  // 53 x 61: padded rows, columns beyond the band and a last band that runs past the
  // bottom; 30 x 19: a band narrower than 44 columns.
  for (const auto& [width, height] : {std::pair{53, 61}, std::pair{30, 19}}) {
    const Image image = randomImage(width, height, coloursOf(e), 11);
    const Bytes file = writeBmp(image, e.format);
    for (const int top : {0, 1, 8, 11, 29, 53, 57, 60, 61, 1000}) {
      SCOPED_TRACE(testing::Message() << width << " x " << height << ", top " << top);
      const bmp::LoadResult band = decodeBand(file, top);
      ASSERT_TRUE(band.ok()) << band.error();
      EXPECT_EQ(band->width, width);
      EXPECT_EQ(band->height, height);
      expectSamePixels(*band, expectedBand(image, top));
      if (top >= height) continue;  // no rows left to make a picture of
      const Bytes alone = writeBmp(rowsOf(image, top, bmp::kAreaHeight), e.format);
      const bmp::LoadResult small = bmp::decodeBitmap(alone.data(), alone.size());
      ASSERT_TRUE(small.ok()) << small.error();
      expectSamePixels(*band, *small);
    }
  }
}

TEST_P(Band, ManyInOnePassAreEachTheBandAtItsRow) {
  const Encoding& e = GetParam();
  // A sheet's height, so that plain rows take more than one read, and more columns.
  const Image image = randomImage(47, 530, coloursOf(e), 12);
  const Bytes file = writeBmp(image, e.format);
  // From the top, as a sheet; from an odd row, with the last bands past the bottom.
  for (const auto& [top, count] : {std::pair{0, 66}, std::pair{3, 70}}) {
    const bmp::BandsResult bands = decodeBands(file, top, count);
    ASSERT_TRUE(bands.ok()) << bands.error();
    ASSERT_EQ(bands->size(), std::size_t(count));
    for (int i = 0; i < count; ++i) {
      SCOPED_TRACE(testing::Message() << "top " << top << ", band " << i);
      EXPECT_EQ((*bands)[i].height, 530);
      expectSamePixels((*bands)[i], expectedBand(image, top + bmp::kAreaHeight * i));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Encodings, Band, testing::ValuesIn(kEncodings),
                         [](const auto& info) { return info.param.name; });

// The data stops after the bottom 13 of 40 rows, by the file ending or by an end of bitmap
// with more data after it: those rows are there, the ones above are not present.
TEST(RleBands, DataEndingEarlyLeavesTheRowsAboveIt) {
  constexpr int kHeight = 40;
  constexpr int kRowsGiven = 13;
  const Image image = randomImage(44, kHeight, 4, 13);
  for (const Compression compression : {Compression::kRle4, Compression::kRle8}) {
    const Format format{.bitsPerPixel = compression == Compression::kRle4 ? 4 : 8,
                        .compression = compression,
                        .palette = kFour};
    const Bytes file = writeBmp(image, format);
    // The bottom rows alone are coded alike (bytes 38 on: past the headers' size fields),
    // so their file without its end of bitmap is where the whole one must end.
    const Bytes bottom = writeBmp(rowsOf(image, kHeight - kRowsGiven, kRowsGiven), format);
    const std::size_t end = bottom.size() - 2;
    ASSERT_TRUE(std::equal(file.begin() + 38, file.begin() + end, bottom.begin() + 38));
    Bytes cut(file.begin(), file.begin() + end);
    Bytes ended = file;
    ended[end + 1] = 1;  // the end of line after that row becomes an end of bitmap

    std::vector<bmp::Picture> expected;
    for (int top = 0; top < kHeight; top += bmp::kAreaHeight) {
      expected.push_back(expectedBand(image, top));
      for (int y = 0; y < bmp::kAreaHeight && top + y < kHeight - kRowsGiven; ++y) {
        std::fill_n(&expected.back().present[y * bmp::kAreaWidth], bmp::kAreaWidth, false);
      }
    }
    for (const auto& [name, data] : {std::pair{"cut", cut}, std::pair{"ended", ended}}) {
      const bmp::BandsResult bands = decodeBands(data, 0, expected.size());
      ASSERT_TRUE(bands.ok()) << bands.error();
      for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << name << ", band " << i);
        EXPECT_EQ((*bands)[i].present, expected[i].present);
        for (std::size_t p = 0; p < expected[i].area.size(); ++p) {
          if (expected[i].present[p]) {
            EXPECT_EQ((*bands)[i].area[p], expected[i].area[p]);
          }
        }
        // One band alone stops at the same place.
        const bmp::LoadResult band = decodeBand(data, static_cast<std::uint32_t>(8 * i));
        ASSERT_TRUE(band.ok()) << band.error();
        EXPECT_EQ(band->present, expected[i].present);
      }
    }
  }
}

// Fails as the top-left read does, and an empty file is bands of an empty picture.
TEST(Bands, HeaderErrorsAndEmptyFilesAreThoseOfThePicture) {
  const Bytes good = writeBmp(randomImage(44, 16, 2, 14), {});
  for (const Bytes& bytes : {Bytes(good.begin(), good.begin() + 13), Bytes(64, 'x'), Bytes{}}) {
    const bmp::LoadResult picture = bmp::decodeBitmap(bytes.data(), bytes.size());
    const bmp::BandsResult bands = decodeBands(bytes, 0, 2);
    ASSERT_EQ(bands.ok(), picture.ok());
    if (!bands.ok()) {
      EXPECT_EQ(bands.error(), picture.error());
      continue;
    }
    ASSERT_EQ(bands->size(), 2u);
    for (const bmp::Picture& band : *bands) {
      EXPECT_EQ(band.width, 0);
      EXPECT_EQ(band.present, bmp::Picture{}.present);
    }
  }
}

// A source over bytes in memory that counts what is read from it.
class CountingSource final : public bmp::ByteSource {
 public:
  explicit CountingSource(const Bytes& bytes) : memory_(bytes.data(), bytes.size()) {}
  std::uint64_t size() const override { return memory_.size(); }
  std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) override {
    const std::size_t got = memory_.readAt(offset, out);
    bytesRead += got;
    return got;
  }
  std::uint64_t bytesRead = 0;

 private:
  bmp::MemorySource memory_;
};

TEST(BandReads, RleDataIsStreamedOnceForAllTheBands) {
  const Format rle8{.bitsPerPixel = 8, .compression = Compression::kRle8, .palette = kFour};
  const Bytes file = writeBmp(randomImage(44, 528, 4, 15), rle8);
  CountingSource source(file);
  ASSERT_TRUE(bmp::decodeBitmapBands(source, 0, 66).ok());
  // The headers are read apart from the data, and are short.
  EXPECT_LT(source.bytesRead, file.size() + 256);
}

TEST(BandReads, PlainRowsAreReadOnlyWhereTheBandsAre) {
  // Rows of 1800 bytes, of which the bands' 44 columns take 132.
  const Bytes file = writeBmp(randomImage(600, 100, 4, 16), {});
  for (const bool topDown : {false, true}) {
    Bytes bytes = file;
    if (topDown) putU32(bytes, kHeightField, static_cast<std::uint32_t>(-100));
    CountingSource source(bytes);
    ASSERT_TRUE(bmp::decodeBitmapBands(source, 20, 3).ok());
    EXPECT_LT(source.bytesRead, 3 * bmp::kAreaHeight * 132 + 256) << "top-down " << topDown;
  }
}

}  // namespace
