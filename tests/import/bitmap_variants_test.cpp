// Every variant the import accepts, in each row order it allows, gives the same picture:
// the colours of the top-left 44 x 8 and, from them, the same LEDs.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "import/bitmap.hpp"
#include "import/import_bitmap.hpp"
#include "support/bmp_writer.hpp"
#include "test_pictures.hpp"

namespace {

using namespace bmptest;

struct Variant {
  std::string name;
  Format format;
  int colours;  // how many of black, white, red and blue the format can hold
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const Variant& c, std::ostream* out) { *out << c.name; }

const std::vector<Rgb> kFour{kBlue, kBlack, kWhite, kRed};
constexpr std::array<std::uint32_t, 3> k565{0xF800, 0x07E0, 0x001F};
constexpr std::array<std::uint32_t, 3> k101010{0x3FF00000, 0x000FFC00, 0x000003FF};

std::vector<Variant> variants() {
  using C = Compression;
  return {
      {"Palette1", {.bitsPerPixel = 1, .palette = {kWhite, kBlack}}, 2},
      {"Palette4", {.bitsPerPixel = 4, .palette = kFour}, 4},
      {"Palette8", {.bitsPerPixel = 8, .palette = kFour}, 4},
      {"Rgb555", {.bitsPerPixel = 16}, 4},
      {"Rgb565Bitfields", {.bitsPerPixel = 16, .compression = C::kBitfields, .masks = k565}, 4},
      {"Rgb24", {.bitsPerPixel = 24}, 4},
      {"Rgb32", {.bitsPerPixel = 32}, 4},
      {"Rgb32BitfieldsXbgr",
       {.bitsPerPixel = 32, .compression = C::kBitfields, .masks = {0xFF00, 0xFF0000, 0xFF000000}},
       4},
      {"Rle4", {.bitsPerPixel = 4, .compression = C::kRle4, .palette = kFour}, 4},
      {"Rle8", {.bitsPerPixel = 8, .compression = C::kRle8, .palette = kFour}, 4},
      // The core header has no colour count: its short table ends where the pixels begin.
      {"CoreHeader", {.infoSize = 12, .bitsPerPixel = 8, .palette = kFour}, 4},
      {"V4Rgb565",
       {.infoSize = 108, .bitsPerPixel = 16, .compression = C::kBitfields, .masks = k565},
       4},
      {"V5Rgb101010",
       {.infoSize = 124, .bitsPerPixel = 32, .compression = C::kBitfields, .masks = k101010},
       4},
  };
}

// Run-length data and the core header's 16-bit height allow bottom-up rows only.
std::vector<Variant> withRowOrders(std::vector<Variant> list) {
  std::vector<Variant> all;
  for (Variant v : list) {
    all.push_back(v);
    const bool bottomUpOnly = v.format.compression == Compression::kRle4 ||
                              v.format.compression == Compression::kRle8 || v.format.infoSize == 12;
    if (bottomUpOnly) continue;
    v.name += "TopDown";
    v.format.topDown = true;
    all.push_back(v);
  }
  return all;
}

class BitmapVariant : public testing::TestWithParam<Variant> {};

TEST_P(BitmapVariant, DecodesTheTopLeftCornerAndItsBlackPixels) {
  const Variant& v = GetParam();
  // Odd sizes beyond 44 x 8: row padding, columns and rows outside the area all matter.
  const Image image = randomImage(53, 13, v.colours, 7);
  const std::vector<std::uint8_t> file = writeBmp(image, v.format);

  const bmp::LoadResult result = bmp::decodeBitmap(file.data(), file.size());

  ASSERT_TRUE(result.ok()) << result.error();
  const bmp::Picture expected = expectedPicture(image);
  EXPECT_EQ(result->width, 53);
  EXPECT_EQ(result->height, 13);
  EXPECT_EQ(result->present, expected.present);
  EXPECT_EQ(result->area, expected.area);
  EXPECT_EQ(bmp::ledStates(*result), expectedLeds(image));
}

INSTANTIATE_TEST_SUITE_P(AllFormats, BitmapVariant, testing::ValuesIn(withRowOrders(variants())),
                         [](const auto& info) { return info.param.name; });

}  // namespace
