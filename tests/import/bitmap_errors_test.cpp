// Files that are no picture: each fails with its error text, and an empty file is an
// empty picture.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "import/bitmap.hpp"
#include "import/errors.hpp"
#include "import/import_bitmap.hpp"
#include "support/bmp_writer.hpp"
#include "test_pictures.hpp"

namespace {

using namespace bmptest;
using Bytes = std::vector<std::uint8_t>;

// Builds small valid bitmaps in memory, spoils each one in a known way and checks which error kind
// the decoder gives back. The spoiled bytes are made by cutting a file short or by overwriting
// header fields, and they travel as table rows into one parameterised test. The remaining tests go
// through loadBitmapFile on real paths, where failures to open are possible too and where a file
// of no bytes counts as success.
const Format kRgb24{};
// All 256 entries are filled so that the colour table is 1024 bytes long. The cut at 14 + 40 + 100
// then falls inside the table, after 25 four-byte entries; a two-entry table would already have
// ended.
const Format kPalette8{.bitsPerPixel = 8, .palette = [] {
                         std::vector<Rgb> palette(256, kRed);
                         palette[0] = kWhite;
                         palette[1] = kBlack;
                         return palette;
                       }()};
// The three masks follow the 40-byte info header as 12 bytes, so a cut 6 bytes into them splits
// the second mask.
const Format kBitfields16{
    .bitsPerPixel = 16, .compression = Compression::kBitfields, .masks = {0xF800, 0x07E0, 0x001F}};
const Format kRle8{
    .bitsPerPixel = 8, .compression = Compression::kRle8, .palette = {kWhite, kBlack}};

// Two colours are enough here and also fit kRle8, whose palette has only two entries.
Bytes file(const Format& format = kRgb24, int width = 44, int height = 8) {
  return writeBmp(randomImage(width, height, 2, 5), format);
}

// Works on its own copy. The count has to be below the file's size, because resize would otherwise
// append zeros instead of cutting.
Bytes firstBytes(Bytes bytes, std::size_t count) {
  bytes.resize(count);
  return bytes;
}

// Takes and returns the bytes by value, so calls can be nested to change several fields. The size
// matters: planes and bits per pixel are neighbouring 16-bit fields, and a four-byte write to the
// first would overwrite the second as well. Any size other than 2 writes four bytes.
Bytes patched(Bytes bytes, std::size_t offset, std::uint32_t value, int size = 4) {
  if (size == 2) {
    putU16(bytes, offset, static_cast<std::uint16_t>(value));
  } else {
    putU32(bytes, offset, value);
  }
  return bytes;
}

// The name becomes part of the test's name, so it must be unique within its table and hold only
// letters, digits and underscores.
struct BadFile {
  std::string name;
  Bytes bytes;
  bmp::LoadErrorKind error;
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const BadFile& c, std::ostream* out) { *out << c.name; }

class BadBitmap : public testing::TestWithParam<BadFile> {};

TEST_P(BadBitmap, FailsWithItsKind) {
  const BadFile& bad = GetParam();
  const bmp::LoadResult result = bmp::decodeBitmap(bad.bytes.data(), bad.bytes.size());
  // Stops here on success, since the next line reads an error that a decoded picture does not
  // have.
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error(), bmp::LoadError{bad.error});
}

// Short names for the tables: data that ends too soon is kTruncated, data that is there but
// unacceptable is kInvalid.
constexpr bmp::LoadErrorKind kRead = bmp::LoadErrorKind::kTruncated;
constexpr bmp::LoadErrorKind kInvalid = bmp::LoadErrorKind::kInvalid;

// The lengths step through the layout: 13 is one byte short of the file header, 16 leaves two of
// the four bytes of the info header's size, and 30 ends within the 40-byte header. Thirteen
// letters of text are still truncated, so length is judged before the signature. In the last case
// 1000 colours need 4000 bytes after byte 54, while the whole file has 54 + 8 * 132 = 1110.
INSTANTIATE_TEST_SUITE_P(
    Truncated, BadBitmap,
    testing::ValuesIn(std::vector<BadFile>{
        {"OneByte", {'B'}, kRead},
        {"FiveBytes", firstBytes(file(), 5), kRead},
        {"ThirteenBytes", firstBytes(file(), 13), kRead},
        {"ThirteenBytesOfText", Bytes(13, 'x'), kRead},
        {"EndsInHeaderSize", firstBytes(file(), 16), kRead},
        {"EndsInInfoHeader", firstBytes(file(), 30), kRead},
        {"EndsInV5Header", firstBytes(file({.infoSize = 124}), 14 + 100), kRead},
        {"EndsInColourTable", firstBytes(file(kPalette8), 14 + 40 + 100), kRead},
        {"EndsInMasks", firstBytes(file(kBitfields16), 14 + 40 + 6), kRead},
        // An unused colour table that the file is too short for, with no offset to say
        // where the pixels are.
        {"EndsInColourTableOfTrueColour",
         patched(patched(file(), kColoursUsedField, 1000), kPixelOffsetField, 0), kRead},
    }),
    [](const auto& info) { return info.param.name; });

// Nearly every row alters a single field of a valid file, so a failure points at the check for
// that field. Values are stored low byte first: 'B' | 'A' << 8 puts B before A. The width
// 0xFFFFFF81 is -127 as a signed number, and the height 0x80000000 is the one negative value with
// no positive counterpart in 32 bits. Core headers have 16-bit fields at other places, hence the
// literal offsets 18 and 22.
INSTANTIATE_TEST_SUITE_P(
    NotAPicture, BadBitmap,
    testing::ValuesIn(std::vector<BadFile>{
        {"TextFile", Bytes(64, 'x'), kInvalid},
        {"OnlyFirstByteIsB", patched(file(), 0, 'B' | 'A' << 8, 2), kInvalid},
        {"NoPlanes", patched(file(), kPlanesField, 0, 2), kInvalid},
        {"TwoPlanes", patched(file(), kPlanesField, 2, 2), kInvalid},
        {"CoreHeaderTwoPlanes", patched(file({.infoSize = 12}), 22, 2, 2), kInvalid},
        {"ZeroBits", patched(file(), kBitsField, 0, 2), kInvalid},
        {"ThreeBits", patched(file(), kBitsField, 3, 2), kInvalid},
        {"SixtyFourBits", patched(file(), kBitsField, 64, 2), kInvalid},
        {"JpegCompression", patched(file(), kCompressionField, 4), kInvalid},
        {"PngCompression", patched(file(), kCompressionField, 5), kInvalid},
        {"UnknownCompression", patched(file(), kCompressionField, 0x7FFFFFFF), kInvalid},
        {"Rle8WithFourBits", patched(file(kRle8), kBitsField, 4, 2), kInvalid},
        {"Rle4WithEightBits", patched(file(kRle8), kCompressionField, 2), kInvalid},
        {"BitfieldsWithTwentyFourBits", patched(file(kBitfields16), kBitsField, 24, 2), kInvalid},
        {"ZeroWidth", patched(file(), kWidthField, 0), kInvalid},
        {"NegativeWidth", patched(file(), kWidthField, 0xFFFFFF81), kInvalid},
        {"ZeroHeight", patched(file(), kHeightField, 0), kInvalid},
        {"CoreHeaderZeroWidth", patched(file({.infoSize = 12}), 18, 0, 2), kInvalid},
        {"TopDownRle", patched(file(kRle8), kHeightField, static_cast<std::uint32_t>(-8)),
         kInvalid},
        {"InfoHeaderSize11", patched(file(), kInfoSizeField, 11), kInvalid},
        {"InfoHeaderSize13", patched(file(), kInfoSizeField, 13), kInvalid},
        {"InfoHeaderSize125", patched(file(), kInfoSizeField, 125), kInvalid},
        {"InfoHeaderSizeHuge", patched(file(), kInfoSizeField, 0xFFFFFFFF), kInvalid},
        // Rows of 9 MB, 2 million of them: no 32-bit size can describe that.
        {"PixelDataBeyond4GiB",
         patched(patched(file(), kWidthField, 3'000'000), kHeightField, 2'000'000), kInvalid},
        {"TallestNegativeHeight", patched(file(), kHeightField, 0x80000000), kInvalid},
    }),
    [](const auto& info) { return info.param.name; });

TEST(LoadFile, SaysWhyItCannotOpenAFile) {
  const std::string missing = (std::filesystem::path(testing::TempDir()) / "no such.bmp").string();
  EXPECT_EQ(bmp::loadBitmapFile(missing).error(),
            (bmp::LoadError{bmp::LoadErrorKind::kCannotOpen, ENOENT}));
  // POSIX says EISDIR, Windows refuses the open with its own number.
  const std::string folder = testing::TempDir();
  EXPECT_EQ(bmp::loadBitmapFile(folder).error().kind, bmp::LoadErrorKind::kCannotOpen);
  // A device opens but holds no picture: refused before a byte is read.
#ifdef _WIN32
  const std::string device = "NUL";
#else
  // Reading this device never comes to an end, so a loader that read until the end of the file
  // would hang here.
  const std::string device = "/dev/zero";
#endif
  EXPECT_EQ(bmp::loadBitmapFile(device).error(),
            bmp::LoadError{bmp::LoadErrorKind::kNotARegularFile});
}

TEST(LoadFile, OpensNamesOutsideTheAnsiCodePage) {
  bmptest::Image picture(44, 8);
  // One black pixel beside a white one shows that the contents were read, not merely that the name
  // could be opened.
  picture.at(0, 0) = bmptest::kBlack;
  const TempFile named("картинка ✓.bmp", bmptest::writeBmp(picture, {}));
  const bmp::LoadResult result = bmp::loadBitmapFile(named.path());
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result->at(0, 0), bmptest::kBlack);
  EXPECT_EQ(result->at(1, 0), bmptest::kWhite);
}

// Twenty letters are more than the 14-byte file header, so the text is refused for its content and
// not for its length.
TEST(LoadFile, ReportsTheSameErrorsAsTheDecoder) {
  const TempFile cut("cut.bmp", firstBytes(file(), 5));
  EXPECT_EQ(bmp::loadBitmapFile(cut.path()).error(), bmp::LoadError{kRead});
  const TempFile text("text.bmp", Bytes(20, 'x'));
  EXPECT_EQ(bmp::loadBitmapFile(text.path()).error(), bmp::LoadError{kInvalid});
}

// No bytes at all is a success, whereas a single byte is already a truncated file. The picture has
// no size and no pixel present, so every LED stays dark.
TEST(LoadFile, EmptyFileIsAnEmptyPicture) {
  const TempFile empty("empty.bmp", {});
  const bmp::LoadResult result = bmp::loadBitmapFile(empty.path());
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result->width, 0);
  EXPECT_EQ(result->height, 0);
  EXPECT_EQ(result->present, bmp::Picture{}.present);
  EXPECT_EQ(bmp::ledStates(*result), model::LedGrid{});
}

}  // namespace
