// Where the pixels are: the offset in the file header, files that end inside the pixel
// data, and headers whose sizes would have a naive reader fetch or allocate gigabytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "import/bitmap.hpp"
#include "import/byte_source.hpp"
#include "import/decode.hpp"
#include "import/import_bitmap.hpp"
#include "support/bmp_writer.hpp"
#include "test_pictures.hpp"

namespace {

using namespace bmptest;
using Bytes = std::vector<std::uint8_t>;

const Format kRgb24{};
const Format kPalette8{.bitsPerPixel = 8, .palette = {kWhite, kBlack, kRed, kBlue}};
const Format kRgb565{
    .bitsPerPixel = 16, .compression = Compression::kBitfields, .masks = {0xF800, 0x07E0, 0x001F}};
const Format kRle8{
    .bitsPerPixel = 8, .compression = Compression::kRle8, .palette = {kWhite, kBlack, kRed, kBlue}};

bmp::Picture decoded(const Bytes& bytes) {
  const bmp::LoadResult result = bmp::decodeBitmap(bytes.data(), bytes.size());
  EXPECT_TRUE(result.ok()) << result.error();
  return result.ok() ? *result : bmp::Picture{};
}

// Moves the pixels `gap` bytes further on, filling the gap with bytes that would read
// as colours, and records the new offset (or `offsetField` when given).
Bytes withGap(const Bytes& file, std::size_t gap, std::optional<std::uint32_t> offsetField) {
  const std::uint32_t offset = file[10] | file[11] << 8 | file[12] << 16 | file[13] << 24;
  Bytes moved(file.begin(), file.begin() + offset);
  moved.insert(moved.end(), gap, 0x02);
  moved.insert(moved.end(), file.begin() + offset, file.end());
  putU32(moved, kPixelOffsetField, offsetField.value_or(offset + gap));
  return moved;
}

TEST(PixelOffset, IsHonouredWhenItPointsPastTheColourTable) {
  const Image image = randomImage(47, 9, 4, 21);
  for (const Format& format : {kPalette8, kRgb24, kRle8}) {
    EXPECT_EQ(decoded(withGap(writeBmp(image, format), 100, {})).area, expectedPicture(image).area);
  }
}

TEST(PixelOffset, OutsideTheFileOrInsideTheHeadersIsIgnored) {
  const Image image = randomImage(47, 9, 4, 22);
  for (const Format& format : {kPalette8, kRgb565, kRle8}) {
    for (const std::uint32_t offset : {0u, 14u, 53u, 0xFFFFFFFFu}) {
      SCOPED_TRACE(offset);
      Bytes bytes = writeBmp(image, format);
      putU32(bytes, kPixelOffsetField, offset);
      EXPECT_EQ(decoded(bytes).area, expectedPicture(image).area);
    }
  }
}

// A writer that forgets the colour table sets the offset to 54; the pixels still follow
// the table, and a white picture stays white.
TEST(PixelOffset, InsideTheColourTableOfAnInfoHeaderIsIgnored) {
  const Image image(44, 8, kWhite);
  for (const Format& format : {Format{.bitsPerPixel = 1, .palette = {kWhite, kBlack}}, kPalette8}) {
    Bytes bytes = writeBmp(image, format);
    putU32(bytes, kPixelOffsetField, 54);
    EXPECT_EQ(bmp::ledStates(decoded(bytes)), model::LedGrid{});
  }
}

// The file ends inside the pixel data: what it holds is decoded, the rest is not present.
TEST(TruncatedPixels, KeepsThePixelsTheFileHolds) {
  const Image image(44, 8, kBlack);
  const std::size_t stride = 44 * 3;
  const auto presentIn = [](const bmp::Picture& p) {
    std::string rows;
    for (int y = 0; y < 8; ++y) {
      rows += std::to_string(std::count(&p.present[y * 44], &p.present[y * 44 + 44], true)) + " ";
    }
    return rows;
  };

  // Bottom-up: the top rows are stored last, and go first.
  Bytes bottomUp = writeBmp(image, kRgb24);
  bottomUp.resize(54 + 6 * stride + 10 * 3 + 2);
  const bmp::Picture fromBottom = decoded(bottomUp);
  EXPECT_EQ(presentIn(fromBottom), "0 10 44 44 44 44 44 44 ");
  EXPECT_EQ(bmp::ledStates(fromBottom), [&] {
    model::LedGrid lit{};
    for (int n = 0; n < model::kLedCount; ++n) lit[n] = fromBottom.has(n / 8, 7 - n % 8);
    return lit;
  }());

  Format topDown = kRgb24;
  topDown.topDown = true;
  Bytes fromTop = writeBmp(image, topDown);
  fromTop.resize(54 + 3 * stride + 43 * 3);
  EXPECT_EQ(presentIn(decoded(fromTop)), "44 44 44 43 0 0 0 0 ");

  const Format rle{.bitsPerPixel = 8, .compression = Compression::kRle8, .palette = {kBlack}};
  Bytes rleCut = writeBmp(Image(44, 8, kBlack), rle);  // each row: 44 x index 0, end of line
  rleCut.resize(rleCut.size() - 2 - 2 * 4);            // lose the end and the top two rows
  EXPECT_EQ(presentIn(decoded(rleCut)), "0 0 44 44 44 44 44 44 ");

  Bytes noPixels = writeBmp(image, kRgb24);
  noPixels.resize(54);
  EXPECT_EQ(presentIn(decoded(noPixels)), "0 0 0 0 0 0 0 0 ");
}

// A source that holds a real header and claims a huge file after it, reading as zeros
// (like a sparse file), and counts what the decoder asks of it.
class HugeSource final : public bmp::ByteSource {
 public:
  HugeSource(Bytes header, std::uint64_t size) : header_(std::move(header)), size_(size) {}

  std::uint64_t size() const override { return size_; }
  std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) override {
    const std::size_t count =
        offset >= size_
            ? 0
            : static_cast<std::size_t>(std::min<std::uint64_t>(out.size(), size_ - offset));
    for (std::size_t i = 0; i < count; ++i) {
      out[i] = offset + i < header_.size() ? header_[offset + i] : 0;
    }
    bytesRead += count;
    return count;
  }

  std::uint64_t bytesRead = 0;

 private:
  Bytes header_;
  std::uint64_t size_;
};

Bytes headerOf(const Format& format, std::int32_t width, std::int32_t height) {
  Bytes bytes = writeBmp(Image(1, 1, kBlack), format);
  putU32(bytes, kWidthField, static_cast<std::uint32_t>(width));
  putU32(bytes, kHeightField, static_cast<std::uint32_t>(height));
  bytes.resize(bytes[10] | bytes[11] << 8);  // up to the pixels
  return bytes;
}

TEST(BoundedReads, AGigabytePictureCostsOnlyItsCorner) {
  // 16384 x 16384 at 32 bits, bottom-up: the area's rows are the last 8 of 1 GiB.
  HugeSource source(headerOf({.bitsPerPixel = 32}, 16384, 16384), 54 + (std::uint64_t{1} << 30));
  const bmp::LoadResult result = bmp::decodeBitmap(source);
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result->width, 16384);
  EXPECT_EQ(bmp::ledStates(*result), [] {
    model::LedGrid all;
    all.fill(true);
    return all;
  }());
  // The headers and eight pieces of rows; one whole row alone would be 64 KiB.
  EXPECT_LT(source.bytesRead, 2048u);
}

TEST(BoundedReads, ColourCountsAndSizesInTheHeaderAreNotTrusted) {
  // 65535 x 65535 at 8 bits claiming 4 billion colours, in a file of 4 GiB.
  Bytes header = headerOf(kPalette8, 65535, 65535);
  putU32(header, kColoursUsedField, 0xFFFFFFFF);
  HugeSource source(header, 0xFFFF'FFFFu);
  const bmp::LoadResult result = bmp::decodeBitmap(source);
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_LT(source.bytesRead, 2048u);
}

}  // namespace
