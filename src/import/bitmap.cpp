#include "import/bitmap.hpp"

#include <variant>

#include "import/area_reader.hpp"
#include "import/bitmap_header.hpp"
#include "import/decode.hpp"
#include "import/errors.hpp"

namespace bmp {

LoadResult decodeBitmap(ByteSource& source) {
  // An empty file is an empty picture, not an error: every position lies outside it.
  if (source.size() == 0) return {Picture{}, {}};

  auto parsed = readBitmapHeader(source);
  if (const Failure* failure = std::get_if<Failure>(&parsed)) {
    return {std::nullopt, failureText(*failure)};
  }
  const BitmapHeader& header = std::get<BitmapHeader>(parsed);

  Picture picture;
  // Both are below 2^31: the header allows no more than kMaxPixelDataBytes of rows.
  picture.width = static_cast<std::int32_t>(header.width);
  picture.height = static_cast<std::int32_t>(header.height);
  if (header.encoding == Encoding::kPlain) {
    readPlainArea(source, header, picture);
  } else {
    readRleArea(source, header, picture);
  }
  return {picture, {}};
}

LoadResult loadBitmapFile(const std::string& path) {
  std::optional<FileSource> file = FileSource::open(path);
  if (!file) return {std::nullopt, cannotOpenFileText(path)};
  return decodeBitmap(*file);
}

LoadResult decodeBitmap(const std::uint8_t* data, std::size_t size) {
  MemorySource memory(data, size);
  return decodeBitmap(memory);
}

}  // namespace bmp
