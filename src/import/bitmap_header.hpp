#pragma once

#include <array>
#include <cstdint>

#include "import/bitmap.hpp"
#include "import/byte_source.hpp"
#include "import/channel_masks.hpp"
#include "import/errors.hpp"
#include "model/result.hpp"

// Everything in front of the pixels, checked in one place: after readBitmapHeader
// succeeds, every offset and size in the header is known to be in range, so the pixel
// readers need no checks of their own beyond the end of the file.
namespace bmp {

inline constexpr std::uint32_t kFileHeaderSize = 14;
// OS/2 1.x: 16-bit width and height, colour table entries of 3 bytes.
inline constexpr std::uint32_t kCoreHeaderSize = 12;
// OS/2 2.x may end its header right after the bit depth; the fields it leaves out are 0.
inline constexpr std::uint32_t kMinInfoHeaderSize = 16;
// Windows 3.x. With colour masks, three (or four, with alpha) follow a header this short.
inline constexpr std::uint32_t kInfoHeaderSize = 40;
// Windows 3.x extended by the red, green and blue masks: from here on they are inside.
inline constexpr std::uint32_t kMaskedInfoHeaderSize = 52;
// Windows V5, the longest header there is.
inline constexpr std::uint32_t kMaxInfoHeaderSize = 124;
// A palette index has at most 8 bits; further table entries can never be used.
inline constexpr std::uint32_t kMaxPaletteEntries = 256;
// The file's size and offset fields are 32 bits wide: stored rows beyond that cannot be
// addressed, so such a size cannot be a picture. Also keeps all offset sums far from
// overflowing 64 bits.
inline constexpr std::uint64_t kMaxPixelDataBytes = 0xFFFF'FFFFu;

enum class Encoding : std::uint8_t { kPlain, kRle4, kRle8 };

struct BitmapHeader {
  std::uint32_t width = 0;   // at least 1
  std::uint32_t height = 0;  // at least 1
  bool topDown = false;      // the first stored row is the top one (never for RLE)
  // 1, 2, 4 or 8 with a palette; 16, 24 or 32 through the masks.
  std::uint16_t bitsPerPixel = 0;
  Encoding encoding = Encoding::kPlain;
  ChannelMasks masks{};
  // Indices past the file's colour table find black here, as if the table were padded
  // with zeros.
  std::array<Rgb, kMaxPaletteEntries> palette{};
  // Where the first stored row, or the RLE data, starts; never past the end of the file.
  std::uint64_t pixelOffset = 0;
  // Bytes per stored row, padded to a multiple of 4; stride * height <= kMaxPixelDataBytes.
  std::uint64_t rowStride = 0;

  bool usesPalette() const { return bitsPerPixel <= 8; }
};

// Reads the file header, the information header, the colour masks and the colour table
// of a source that holds at least one byte.
model::Result<BitmapHeader, LoadError> readBitmapHeader(ByteSource& source);

}  // namespace bmp
