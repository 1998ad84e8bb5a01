#include "import/bitmap.hpp"

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "import/area_reader.hpp"
#include "import/bitmap_header.hpp"
#include "import/decode.hpp"
#include "import/errors.hpp"

namespace bmp {

namespace {

// The header checks and the pixels of `bands`, which are fresh pictures; a failure leaves
// them as they were.
std::optional<LoadErrorKind> readBands(ByteSource& source, std::uint32_t top, std::span<Picture> bands) {
  // An empty file is an empty picture, not an error: every position lies outside it.
  if (source.size() == 0) return std::nullopt;

  const auto parsed = readBitmapHeader(source);
  if (!parsed) return parsed.error();
  const BitmapHeader& header = *parsed;

  for (Picture& band : bands) {
    // Both are below 2^31: the header allows no more than kMaxPixelDataBytes of rows.
    band.width = static_cast<std::int32_t>(header.width);
    band.height = static_cast<std::int32_t>(header.height);
  }
  if (header.encoding == Encoding::kPlain) {
    readPlainBands(source, header, top, bands);
  } else {
    readRleBands(source, header, top, bands);
  }
  return std::nullopt;
}

}  // namespace

LoadResult decodeBitmapBand(ByteSource& source, std::uint32_t top) {
  Picture picture;
  if (const auto failure = readBands(source, top, std::span(&picture, 1))) {
    return LoadError{*failure};
  }
  return picture;
}

LoadResult decodeBitmap(ByteSource& source) { return decodeBitmapBand(source, 0); }

BandsResult decodeBitmapBands(ByteSource& source, std::uint32_t top, std::size_t count) {
  std::vector<Picture> bands(count);
  if (const auto failure = readBands(source, top, bands)) return LoadError{*failure};
  return bands;
}

LoadResult loadBitmapFile(const std::string& path) {
  int systemError = 0;
  std::optional<FileSource> file = FileSource::open(path, &systemError);
  if (!file) return LoadError{LoadErrorKind::kCannotOpen, systemError};
  return decodeBitmap(*file);
}

BandsResult loadBitmapBands(const std::string& path, std::uint32_t top, std::size_t count) {
  int systemError = 0;
  std::optional<FileSource> file = FileSource::open(path, &systemError);
  if (!file) return LoadError{LoadErrorKind::kCannotOpen, systemError};
  return decodeBitmapBands(*file, top, count);
}

LoadResult decodeBitmap(const std::uint8_t* data, std::size_t size) {
  MemorySource memory(data, size);
  return decodeBitmap(memory);
}

}  // namespace bmp
