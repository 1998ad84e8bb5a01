#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "import/bitmap.hpp"

// A small BMP writer for building test files in code. It writes what the decoder must
// read; it is not the decoder run backwards, so the two can catch each other's faults.
namespace bmptest {

using bmp::Rgb;

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row-major, top row first

  Image(int w, int h, Rgb fill = kWhite) : width(w), height(h), pixels(w * h, fill) {}
  Rgb& at(int x, int y) { return pixels[y * width + x]; }
  Rgb at(int x, int y) const { return pixels[y * width + x]; }
};

enum class Compression { kNone, kRle8, kRle4, kBitfields };

struct Format {
  int infoSize = 40;  // 12 (core), 40, 108 (V4) or 124 (V5)
  int bitsPerPixel = 24;
  Compression compression = Compression::kNone;
  bool topDown = false;
  std::array<std::uint32_t, 3> masks{};  // red, green, blue; with kBitfields
  std::vector<Rgb> palette{};            // 1 to 8 bits: every colour of the image
};

std::vector<std::uint8_t> writeBmp(const Image& image, const Format& format);

// The pieces of writeBmp, for files too large to hold as an Image: the bytes before the
// pixels, for `pixelBytes` of pixel data; one row of the image as stored without
// compression, padding included; one row of palette indices in RLE (4 bits when
// `nibbles`), without the end-of-line code after it.
std::vector<std::uint8_t> headerBytes(int width, int height, const Format& format,
                                      std::uint64_t pixelBytes);
std::vector<std::uint8_t> plainRow(const Image& image, const Format& format, int y);
void appendRleRow(const std::vector<std::uint8_t>& indices, bool nibbles,
                  std::vector<std::uint8_t>& out);

// Where the first byte of pixel (x, y) lies in a file written without compression.
std::size_t pixelByteOffset(const Image& image, const Format& format, int x, int y);

// Offsets of the header fields that tests break on purpose.
inline constexpr std::size_t kPixelOffsetField = 10;
inline constexpr std::size_t kInfoSizeField = 14;
inline constexpr std::size_t kWidthField = 18;
inline constexpr std::size_t kHeightField = 22;
inline constexpr std::size_t kPlanesField = 26;  // info header; core header: 22
inline constexpr std::size_t kBitsField = 28;
inline constexpr std::size_t kCompressionField = 30;
inline constexpr std::size_t kColoursUsedField = 46;

void putU16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value);
void putU32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value);

// A file in the system's temporary folder, removed when it goes out of scope. Names are
// UTF-8, as the decoder takes them.
class TempFile {
 public:
  TempFile(const std::string& name, const std::vector<std::uint8_t>& bytes);
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  std::string path() const;

 private:
  std::filesystem::path path_;
};

}  // namespace bmptest
