/*
 * Opens or wraps a bitmap, checks its header and fills 44 x 8 pictures from it. The path functions
 * open the file and hand it to those taking an open file, these wrap it in a source, and every
 * route ends in readBands(), which picks the plain or the run-length reader. The import area is
 * just the band at row 0, so single pictures and sheets share their checks and errors.
 */
#include "import/bitmap.hpp"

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
model::Status<LoadError> readBands(ByteSource& source, std::uint32_t top,
                                   std::span<Picture> bands) {
  // An empty file is an empty picture, not an error: every position lies outside it.
  if (source.size() == 0) return model::Done{};

  const auto parsed = readBitmapHeader(source);
  if (!parsed) return parsed.error();
  const BitmapHeader& header = *parsed;

  // Every band gets the whole picture's size, not its own 44 x 8, even one that lies wholly below
  // the picture.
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
  return model::Done{};
}

// The system's error code is passed on with either kind.
LoadError openError(const fileio::Error& error) {
  return {error.kind == fileio::ErrorKind::kNotARegularFile ? LoadErrorKind::kNotARegularFile
                                                            : LoadErrorKind::kCannotOpen,
          error.systemError};
}

}  // namespace

LoadResult decodeBitmapBand(ByteSource& source, std::uint32_t top) {
  Picture picture;
  if (const auto read = readBands(source, top, std::span(&picture, 1)); !read) return read.error();
  return picture;
}

LoadResult decodeBitmap(ByteSource& source) { return decodeBitmapBand(source, 0); }

// With top 16, count 3 and a picture 30 rows high, band 0 holds rows 16 to 23, band 1 has rows 24
// to 29 present, and band 2 none. A count of 0 still checks the header.
BandsResult decodeBitmapBands(ByteSource& source, std::uint32_t top, std::size_t count) {
  std::vector<Picture> bands(count);
  if (const auto read = readBands(source, top, bands); !read) return read.error();
  return bands;
}

LoadResult decodeBitmapFile(fileio::RegularFile& file) {
  FileSource source(file);
  return decodeBitmap(source);
}

BandsResult decodeBitmapBands(fileio::RegularFile& file, std::uint32_t top, std::size_t count) {
  FileSource source(file);
  return decodeBitmapBands(source, top, count);
}

LoadResult loadBitmapFile(const std::string& path) {
  auto file = fileio::RegularFile::open(path);
  if (!file) return openError(file.error());
  return decodeBitmapFile(*file);
}

BandsResult loadBitmapBands(const std::string& path, std::uint32_t top, std::size_t count) {
  auto file = fileio::RegularFile::open(path);
  if (!file) return openError(file.error());
  return decodeBitmapBands(*file, top, count);
}

LoadResult decodeBitmap(const std::uint8_t* data, std::size_t size) {
  MemorySource memory(data, size);
  return decodeBitmap(memory);
}

}  // namespace bmp
