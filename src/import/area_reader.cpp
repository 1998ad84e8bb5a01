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
// Narrow plain rows are read this much at a time: the rows of a sheet of 44 x 528 in a
// few reads, through a buffer small enough for the stack.
constexpr std::size_t kPlainChunkBytes = 16 * 1024;

std::uint8_t indexAt(const std::uint8_t* row, std::uint32_t x, std::uint32_t bitsPerPixel) {
  const std::uint32_t bit = x * bitsPerPixel;  // the leftmost pixel sits in the high bits
  const std::uint32_t shift = 8 - bitsPerPixel - bit % 8;
  return static_cast<std::uint8_t>(row[bit / 8] >> shift & ((1u << bitsPerPixel) - 1));
}

// How many rows from `top` the bands cover inside the picture. At most height - top, so
// top plus the result stays at or below the height, under 2^31.
std::uint32_t rowsInPicture(const BitmapHeader& header, std::uint32_t top, std::size_t bands) {
  if (top >= header.height) return 0;
  // bands is cut to the height first, so that kAreaHeight times it cannot overflow.
  const std::uint64_t asked =
      std::uint64_t{kAreaHeight} * std::min<std::uint64_t>(bands, header.height);
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(asked, header.height - top));
}

}  // namespace

void readPlainBands(ByteSource& source, const BitmapHeader& header, std::uint32_t top,
                    std::span<Picture> bands) {
  const std::uint32_t bits = header.bitsPerPixel;
  const std::uint32_t columns = std::min<std::uint32_t>(header.width, kAreaWidth);
  const std::uint32_t rows = rowsInPicture(header, top, bands.size());
  if (rows == 0) return;
  const std::uint64_t stride = header.rowStride;
  const std::uint64_t rowBytes = (columns * bits + 7) / 8;
  // Where at least half of each stored row is the bands' columns, neighbouring rows are
  // read together, padding and all: a narrow picture such as a sheet of bands then costs
  // a few reads rather than one a row. Wider rows are read a piece at a time, so that a
  // huge picture costs only the bands' columns. rowBytes <= 176, so either fits `bytes`
  // (uninitialised: only what a read fills is looked at).
  std::array<std::uint8_t, kPlainChunkBytes> bytes;
  const std::uint32_t rowsPerRead =
      stride <= 2 * rowBytes
          ? static_cast<std::uint32_t>(std::min<std::uint64_t>(bytes.size() / stride, rows))
          : 1;

  for (std::uint32_t first = 0; first < rows; first += rowsPerRead) {
    const std::uint32_t count = std::min(rowsPerRead, rows - first);
    // The rows top + first onwards lie side by side in the file: in display order when
    // stored top-down, in reverse otherwise. top + first + count <= height.
    const std::uint64_t lowestStored =
        header.topDown ? top + first : header.height - top - first - count;
    // lowestStored * stride <= kMaxPixelDataBytes and pixelOffset <= the file's size.
    const std::uint64_t offset = header.pixelOffset + lowestStored * stride;
    const std::size_t got =
        source.readAt(offset, std::span(bytes).first((count - 1) * stride + rowBytes));

    for (std::uint32_t r = 0; r < count; ++r) {
      const std::uint64_t start = (header.topDown ? r : count - 1 - r) * stride;
      const std::uint64_t bitsRead =
          got > start ? std::min<std::uint64_t>(got - start, rowBytes) * 8 : 0;
      const std::uint8_t* row = &bytes[start];
      const std::uint32_t y = first + r;
      Picture& band = bands[y / kAreaHeight];
      for (std::uint32_t x = 0; x < columns && (x + 1) * bits <= bitsRead; ++x) {
        const int i = static_cast<int>(y % kAreaHeight) * kAreaWidth + static_cast<int>(x);
        band.area[i] =
            header.usesPalette()
                ? header.palette[indexAt(row, x, bits)]
                : colourFromMasks(loadUpTo32(&row[x * bits / 8], static_cast<int>(bits / 8)),
                                  header.masks);
        band.present[i] = true;
      }
    }
  }
}

void readRleBands(ByteSource& source, const BitmapHeader& header, std::uint32_t top,
                  std::span<Picture> bands) {
  RleDecoder decoder(header.encoding == Encoding::kRle4, header.width, header.height, top,
                     rowsInPicture(header, top, bands.size()));
  const std::uint64_t dataBytes = source.size() - header.pixelOffset;
  std::vector<std::uint8_t> chunk(std::min<std::uint64_t>(dataBytes, kRleChunkBytes));
  for (std::uint64_t offset = header.pixelOffset; !decoder.finished();) {
    const std::size_t got = source.readAt(offset, chunk);
    if (got == 0) break;
    decoder.feed(std::span(chunk).first(got));
    offset += got;
  }
  // The decoder keeps the bands' rows one after the other, kAreaPixels to a band.
  const IndexArea& area = decoder.area();
  for (std::size_t i = 0; i < area.present.size(); ++i) {
    Picture& band = bands[i / kAreaPixels];
    band.present[i % kAreaPixels] = area.present[i];
    if (area.present[i]) band.area[i % kAreaPixels] = header.palette[area.index[i]];
  }
}

}  // namespace bmp
