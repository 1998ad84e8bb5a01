#include "import/area_reader.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "import/little_endian.hpp"
#include "import/rle.hpp"

namespace bmp {

namespace {

// Large enough that streaming a big RLE file costs few reads, small enough not to matter.
constexpr std::size_t kRleChunkBytes = 64 * 1024;

std::uint8_t indexAt(const std::uint8_t* row, std::uint32_t x, std::uint32_t bitsPerPixel) {
  const std::uint32_t bit = x * bitsPerPixel;  // the leftmost pixel sits in the high bits
  const std::uint32_t shift = 8 - bitsPerPixel - bit % 8;
  return static_cast<std::uint8_t>(row[bit / 8] >> shift & ((1u << bitsPerPixel) - 1));
}

}  // namespace

void readPlainArea(ByteSource& source, const BitmapHeader& header, Picture& picture) {
  const std::uint32_t bits = header.bitsPerPixel;
  const std::uint32_t columns = std::min<std::uint32_t>(header.width, kAreaWidth);
  const std::uint32_t rows = std::min<std::uint32_t>(header.height, kAreaHeight);
  std::array<std::uint8_t, kAreaWidth * 4> bytes{};
  const auto rowBytes = std::span(bytes).first((columns * bits + 7) / 8);

  for (std::uint32_t y = 0; y < rows; ++y) {
    const std::uint64_t storedRow = header.topDown ? y : header.height - 1 - y;
    // storedRow * rowStride <= kMaxPixelDataBytes and pixelOffset <= the file's size.
    const std::uint64_t offset = header.pixelOffset + storedRow * header.rowStride;
    const std::uint64_t bitsRead = std::uint64_t{source.readAt(offset, rowBytes)} * 8;
    for (std::uint32_t x = 0; x < columns && (x + 1) * bits <= bitsRead; ++x) {
      const int i = static_cast<int>(y) * kAreaWidth + static_cast<int>(x);
      picture.area[i] =
          header.usesPalette()
              ? header.palette[indexAt(bytes.data(), x, bits)]
              : colourFromMasks(loadUpTo32(&bytes[x * bits / 8], static_cast<int>(bits / 8)),
                                header.masks);
      picture.present[i] = true;
    }
  }
}

void readRleArea(ByteSource& source, const BitmapHeader& header, Picture& picture) {
  RleDecoder decoder(header.encoding == Encoding::kRle4, header.width, header.height);
  const std::uint64_t dataBytes = source.size() - header.pixelOffset;
  std::vector<std::uint8_t> chunk(std::min<std::uint64_t>(dataBytes, kRleChunkBytes));
  for (std::uint64_t offset = header.pixelOffset; !decoder.finished();) {
    const std::size_t got = source.readAt(offset, chunk);
    if (got == 0) break;
    decoder.feed(std::span(chunk).first(got));
    offset += got;
  }
  const IndexArea& area = decoder.area();
  for (int i = 0; i < kAreaPixels; ++i) {
    picture.present[i] = area.present[i];
    if (area.present[i]) picture.area[i] = header.palette[area.index[i]];
  }
}

}  // namespace bmp
