// The import's rule: LED n takes the pixel at x = n div 8, y = 7 - n mod 8 and is lit
// exactly when that pixel exists and is pure black; and the holder keeps the last good
// picture.
#include "import/import_bitmap.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "import/bitmap.hpp"
#include "import/errors.hpp"
#include "model/geometry.hpp"
#include "support/bmp_writer.hpp"
#include "test_pictures.hpp"

namespace {

using namespace bmptest;

const Format kRgb24{};

std::set<int> litLeds(const model::LedGrid& grid) {
  std::set<int> lit;
  for (int n = 0; n < model::kLedCount; ++n) {
    if (grid[n]) lit.insert(n);
  }
  return lit;
}

model::LedGrid decodeLeds(const std::vector<std::uint8_t>& file) {
  const bmp::LoadResult result = bmp::decodeBitmap(file.data(), file.size());
  EXPECT_TRUE(result.ok()) << result.error();
  return result.ok() ? bmp::ledStates(*result) : model::LedGrid{};
}

TEST(ImportRule, BlackCornersLightTheCornerLeds) {
  Image image(44, 8);
  image.at(0, 0) = image.at(0, 7) = image.at(43, 0) = image.at(43, 7) = kBlack;
  EXPECT_EQ(litLeds(decodeLeds(writeBmp(image, kRgb24))), (std::set<int>{0, 7, 344, 351}));
}

// Raw pixel values put into a white 44 x 8 picture at (5, 3): only all channels clear is
// black, however few bits a channel has, and bits outside the channels play no part.
struct RawPixel {
  std::string name;
  Format format;
  std::uint32_t value;
  bool lit;
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const RawPixel& c, std::ostream* out) { *out << c.name; }

class RawPixelIsBlack : public testing::TestWithParam<RawPixel> {};

TEST_P(RawPixelIsBlack, OnlyWhenEveryChannelIsZero) {
  const RawPixel& p = GetParam();
  const Image image(44, 8);
  std::vector<std::uint8_t> file = writeBmp(image, p.format);
  const std::size_t at = pixelByteOffset(image, p.format, 5, 3);
  for (int i = 0; i < p.format.bitsPerPixel / 8; ++i) file[at + i] = p.value >> (8 * i) & 0xFF;

  const std::set<int> expected = p.lit ? std::set<int>{model::ledNumber(5, 3)} : std::set<int>{};
  EXPECT_EQ(litLeds(decodeLeds(file)), expected);
}

const Format kRgb555{.bitsPerPixel = 16};
const Format kRgb32{.bitsPerPixel = 32};
const Format kRgb101010{.bitsPerPixel = 32,
                        .compression = Compression::kBitfields,
                        .masks = {0x3FF00000, 0xFFC00, 0x3FF}};

INSTANTIATE_TEST_SUITE_P(Formats, RawPixelIsBlack,
                         testing::ValuesIn(std::vector<RawPixel>{
                             {"Rgb24Black", kRgb24, 0x000000, true},
                             {"Rgb24Blue1", kRgb24, 0x000001, false},
                             {"Rgb24Red1", kRgb24, 0x010000, false},
                             {"Rgb24DarkGrey", kRgb24, 0x404040, false},
                             {"Rgb32BlackWithFourthByte", kRgb32, 0xFF000000, true},
                             {"Rgb32Blue1", kRgb32, 0x00000001, false},
                             {"Rgb555LowestBlueBit", kRgb555, 0x0001, false},
                             {"Rgb555UnusedTopBit", kRgb555, 0x8000, true},
                             {"Bitfields101010LowestBlueBit", kRgb101010, 0x00000001, false},
                             {"Bitfields101010BitsOutsideMasks", kRgb101010, 0xC0000000, true},
                         }),
                         [](const auto& info) { return info.param.name; });

TEST(ImportRule, EveryPaletteEntryThatIsBlackLights) {
  const Format format{.bitsPerPixel = 8, .palette = {kWhite, kBlack, kRed, kBlack}};
  const Image image(44, 8);
  std::vector<std::uint8_t> file = writeBmp(image, format);
  file[pixelByteOffset(image, format, 0, 0)] = 1;
  file[pixelByteOffset(image, format, 1, 0)] = 3;
  file[pixelByteOffset(image, format, 2, 0)] = 2;
  EXPECT_EQ(litLeds(decodeLeds(file)),
            (std::set<int>{model::ledNumber(0, 0), model::ledNumber(1, 0)}));
}

TEST(ImportRule, OneBitPicturesLightTheBlackEntryWhicheverIndexItHas) {
  const Image image = randomImage(44, 8, 2, 3);
  for (const auto& palette : {std::vector<Rgb>{kWhite, kBlack}, std::vector<Rgb>{kBlack, kWhite}}) {
    const Format format{.bitsPerPixel = 1, .palette = palette};
    EXPECT_EQ(decodeLeds(writeBmp(image, format)), expectedLeds(image));
  }
}

// Smaller pictures leave the LEDs outside them dark; larger ones count only their corner.
TEST(ImportRule, PictureSizeOnlyDecidesWhichLedsCanLight) {
  for (const auto& [width, height] : {std::pair{20, 5}, {100, 30}, {1, 1}, {44, 8}, {45, 7}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    const Image allBlack(width, height, kBlack);
    std::set<int> inside;
    for (int n = 0; n < model::kLedCount; ++n) {
      if (model::columnOf(n) < width && model::rowOf(n) < height) inside.insert(n);
    }
    EXPECT_EQ(litLeds(decodeLeds(writeBmp(allBlack, kRgb24))), inside);

    const Image random = randomImage(width, height, 4, 11);
    EXPECT_EQ(decodeLeds(writeBmp(random, kRgb24)), expectedLeds(random));
  }
}

}  // namespace
