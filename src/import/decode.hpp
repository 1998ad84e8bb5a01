#pragma once

#include <cstddef>
#include <cstdint>

#include "import/bitmap.hpp"
#include "import/byte_source.hpp"

namespace bmp {

// The decoder behind loadBitmapFile and decodeBitmap, over any source of bytes: the
// band at row 0.
LoadResult decodeBitmap(ByteSource& source);

// One band of 44 x 8 from row `top`, as loadBitmapBands reads it.
LoadResult decodeBitmapBand(ByteSource& source, std::uint32_t top);

// The decoder behind loadBitmapBands.
BandsResult decodeBitmapBands(ByteSource& source, std::uint32_t top, std::size_t count);

}  // namespace bmp
