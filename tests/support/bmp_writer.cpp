/*
 * Builds BMP files in memory, byte by byte, so that tests control each header field and row
 * layout. writeBmp encodes the pixels first, as plain padded rows or as run-length codes, then
 * puts the headers, masks and palette in front. Other functions find a pixel's byte or overwrite
 * numbers in a finished file, and TempFile keeps such bytes on disk for as long as it lives.
 * Numbers are stored low byte first throughout.
 */
#include "support/bmp_writer.hpp"

#include <algorithm>
#include <bit>
#include <fstream>
#include <stdexcept>

namespace bmptest {

namespace {

void append16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back(v >> 8 & 0xFF);
}

// A negative number arrives converted to unsigned, so -2 is stored as FE FF FF FF.
void append32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  append16(out, v & 0xFFFF);
  append16(out, v >> 16);
}

// With duplicate colours the first entry wins. A colour not in the palette throws, so a wrong test
// image is not written with a substitute.
std::uint8_t paletteIndex(const Format& format, Rgb colour) {
  const auto it = std::find(format.palette.begin(), format.palette.end(), colour);
  if (it == format.palette.end()) throw std::invalid_argument("colour missing from palette");
  return static_cast<std::uint8_t>(it - format.palette.begin());
}

// Without explicit masks, 16-bit pixels have five bits per channel; 24 and 32-bit pixels have blue
// in the lowest byte, so it is stored first.
std::array<std::uint32_t, 3> masksOf(const Format& format) {
  if (format.compression == Compression::kBitfields) return format.masks;
  if (format.bitsPerPixel == 16) return {0x7C00, 0x03E0, 0x001F};
  return {0xFF0000, 0x00FF00, 0x0000FF};
}

// Scales 0..255 to the mask's range, rounding to nearest: 128 under 0x07E0 is (128 * 63 + 127) /
// 255 = 32, shifted to 0x0400. A zero mask must return early, since its shift would be 32.
std::uint32_t channelBits(std::uint8_t value, std::uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const std::uint64_t top = mask >> shift;
  return static_cast<std::uint32_t>((value * top + 127) / 255) << shift;
}

// Rows are padded to whole 4-byte words: 5 pixels of 24 bits are 120 bits, so 16 bytes.
std::size_t rowStride(const Image& image, const Format& format) {
  return (static_cast<std::size_t>(image.width) * format.bitsPerPixel + 31) / 32 * 4;
}

std::vector<std::uint8_t> plainRows(const Image& image, const Format& format) {
  std::vector<std::uint8_t> data;
  data.reserve(rowStride(image, format) * image.height);
  for (int stored = 0; stored < image.height; ++stored) {
    const std::vector<std::uint8_t> row =
        plainRow(image, format, format.topDown ? stored : image.height - 1 - stored);
    data.insert(data.end(), row.begin(), row.end());
  }
  return data;
}

std::vector<std::uint8_t> rleRows(const Image& image, const Format& format) {
  std::vector<std::uint8_t> data;
  for (int y = image.height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> px;
    for (int x = 0; x < image.width; ++x) px.push_back(paletteIndex(format, image.at(x, y)));
    appendRleRow(px, format.compression == Compression::kRle4, data);
    // 0, 0 ends a row. The last one has no such mark, as the 0, 1 after the loop ends the whole
    // bitmap.
    if (y > 0) data.insert(data.end(), {0, 0});
  }
  data.insert(data.end(), {0, 1});
  return data;
}

std::uint32_t compressionCode(Compression c) {
  switch (c) {
    case Compression::kNone:
      return 0;
    case Compression::kRle8:
      return 1;
    case Compression::kRle4:
      return 2;
    case Compression::kBitfields:
      return 3;
  }
  return 0;
}

}  // namespace

std::vector<std::uint8_t> writeBmp(const Image& image, const Format& format) {
  const bool rle =
      format.compression == Compression::kRle4 || format.compression == Compression::kRle8;
  // Pixels come first because the header records their size, which for run-length data depends on
  // the image.
  const std::vector<std::uint8_t> pixels = rle ? rleRows(image, format) : plainRows(image, format);
  std::vector<std::uint8_t> file = headerBytes(image.width, image.height, format, pixels.size());
  file.insert(file.end(), pixels.begin(), pixels.end());
  return file;
}

std::vector<std::uint8_t> headerBytes(int width, int height, const Format& format,
                                      std::uint64_t pixelBytes) {
  const bool core = format.infoSize == 12;
  std::vector<std::uint8_t> info;
  append32(info, format.infoSize);
  if (core) {
    append16(info, width);
    append16(info, height);
    append16(info, 1);
    append16(info, format.bitsPerPixel);
  } else {
    append32(info, width);
    // A negative height is how the format marks rows stored top first.
    append32(info, format.topDown ? -height : height);
    append16(info, 1);
    append16(info, format.bitsPerPixel);
    append32(info, compressionCode(format.compression));
    append32(info, static_cast<std::uint32_t>(pixelBytes));
    append32(info, 2835);
    append32(info, 2835);
    // Zero colours used means the full 2^bits: 16 colours are written as 0 at 4 bits but as 16 at
    // 8 bits.
    const bool fullPalette =
        format.bitsPerPixel <= 8 && format.palette.size() == (1u << format.bitsPerPixel);
    append32(info, fullPalette ? 0 : static_cast<std::uint32_t>(format.palette.size()));
    append32(info, 0);
  }
  const bool bitfields = format.compression == Compression::kBitfields;
  // Longer headers hold the masks inside themselves, right after the first 40 bytes, as zeros when
  // there are none to give.
  if (format.infoSize > 40) {
    for (std::uint32_t m : bitfields ? format.masks : std::array<std::uint32_t, 3>{}) {
      append32(info, m);
    }
    info.resize(format.infoSize);  // alpha mask, colour space and the rest: zero
  } else if (bitfields) {
    for (std::uint32_t m : format.masks) append32(info, m);  // masks follow a short header
  }

  // Entries are blue, green, red, with a fourth zero byte except after the 12-byte header.
  std::vector<std::uint8_t> table;
  for (Rgb c : format.palette) {
    table.insert(table.end(), {c.b, c.g, c.r});
    if (!core) table.push_back(0);
  }

  // Masks after a short header are already counted in `info`. With a 40-byte header and two
  // colours this is 14 + 40 + 8 = 62.
  const std::size_t offset = 14 + info.size() + table.size();
  std::vector<std::uint8_t> file{'B', 'M'};
  append32(file, static_cast<std::uint32_t>(offset + pixelBytes));
  append32(file, 0);
  append32(file, static_cast<std::uint32_t>(offset));
  file.insert(file.end(), info.begin(), info.end());
  file.insert(file.end(), table.begin(), table.end());
  return file;
}

std::vector<std::uint8_t> plainRow(const Image& image, const Format& format, int y) {
  std::vector<std::uint8_t> row(rowStride(image, format));
  const auto masks = masksOf(format);
  for (int x = 0; x < image.width; ++x) {
    const Rgb c = image.at(x, y);
    if (format.bitsPerPixel <= 8) {
      const int bit = x * format.bitsPerPixel;
      // The leftmost pixel takes the highest bits: at 4 bits, pixel 2 goes to byte 1 shifted by 4,
      // and pixel 3 to the same byte unshifted.
      row[bit / 8] |= paletteIndex(format, c) << (8 - format.bitsPerPixel - bit % 8);
    } else {
      const std::uint32_t v =
          channelBits(c.r, masks[0]) | channelBits(c.g, masks[1]) | channelBits(c.b, masks[2]);
      for (int i = 0; i < format.bitsPerPixel / 8; ++i) {
        row[x * format.bitsPerPixel / 8 + i] = v >> (8 * i) & 0xFF;
      }
    }
  }
  return row;
}

// One row in RLE: runs of equal pixels, for RLE4 also runs of two alternating pixels,
// literals of three or more pixels, and single pixels as runs of one.
void appendRleRow(const std::vector<std::uint8_t>& px, bool nibbles,
                  std::vector<std::uint8_t>& out) {
  const std::size_t n = px.size();
  const auto same = [&](std::size_t i) { return i + 1 < n && px[i] == px[i + 1]; };
  for (std::size_t i = 0; i < n;) {
    // A count is one byte, so 300 equal pixels become runs of 255 and 45.
    std::size_t run = 1;
    while (i + run < n && run < 255 && px[i + run] == px[i]) ++run;
    if (run >= 2) {
      out.push_back(static_cast<std::uint8_t>(run));
      out.push_back(nibbles ? px[i] << 4 | px[i] : px[i]);
      i += run;
      continue;
    }
    if (nibbles && i + 1 < n) {
      // Here the two pixels differ, or a run would have been taken. 1 2 1 2 1 becomes count 5 and
      // byte 0x12; fewer than four go on to the literals.
      std::size_t alt = 2;
      while (i + alt < n && alt < 255 && px[i + alt] == px[i + alt - 2]) ++alt;
      if (alt >= 4) {
        out.push_back(static_cast<std::uint8_t>(alt));
        out.push_back(px[i] << 4 | px[i + 1]);
        i += alt;
        continue;
      }
    }
    // Stops before a pixel that starts a run, leaving it for the next turn.
    std::size_t literal = 1;
    while (i + literal < n && literal < 255 && !same(i + literal)) ++literal;
    // After a zero byte, 0, 1 and 2 are commands, not lengths, so one or two pixels must be
    // written as runs of one.
    if (literal < 3) {
      for (std::size_t k = 0; k < literal; ++k) {
        out.push_back(1);
        out.push_back(nibbles ? px[i + k] << 4 : px[i + k]);
      }
    } else {
      out.push_back(0);
      out.push_back(static_cast<std::uint8_t>(literal));
      const std::size_t start = out.size();
      for (std::size_t k = 0; k < literal; ++k) {
        if (!nibbles) {
          out.push_back(px[i + k]);
        } else if (k % 2 == 0) {
          out.push_back(px[i + k] << 4);
        } else {
          out.back() |= px[i + k];
        }
      }
      // Literal data must fill an even number of bytes: five 4-bit pixels take three bytes and one
      // of padding.
      if ((out.size() - start) % 2 != 0) out.push_back(0);
    }
    i += literal;
  }
}

// Repeats the sizes used in headerBytes, so both must change together. Valid for plain rows only;
// below 8 bits it gives the byte that holds the pixel. In a 5x2 bottom-up 24-bit image with a
// 40-byte header, pixel (1, 0) is at 54 + 16 + 3 = 73.
std::size_t pixelByteOffset(const Image& image, const Format& format, int x, int y) {
  const std::size_t headers =
      14 + static_cast<std::size_t>(format.infoSize) +
      (format.compression == Compression::kBitfields && format.infoSize <= 40 ? 12 : 0) +
      format.palette.size() * (format.infoSize == 12 ? 3 : 4);
  const int stored = format.topDown ? y : image.height - 1 - y;
  return headers + stored * rowStride(image, format) +
         static_cast<std::size_t>(x) * format.bitsPerPixel / 8;
}

// at() throws when the offset lies past the end, so a patch cannot grow the file.
void putU16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value) {
  bytes.at(offset) = value & 0xFF;
  bytes.at(offset + 1) = value >> 8;
}

void putU32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
  putU16(bytes, offset, value & 0xFFFF);
  putU16(bytes, offset + 2, value >> 16);
}

TempFile::TempFile(const std::string& name, const std::vector<std::uint8_t>& bytes)
    : path_(std::filesystem::temp_directory_path() /
            std::filesystem::path(std::u8string(name.begin(), name.end()))) {
  // The stream closes as the constructor ends, so the bytes are written out before a test opens
  // the file. An existing file of that name is replaced, so live objects need different names.
  std::ofstream out(path_, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

std::string TempFile::path() const {
  const std::u8string name = path_.u8string();
  return std::string(name.begin(), name.end());
}

TempFile::~TempFile() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

}  // namespace bmptest
