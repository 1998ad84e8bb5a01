#pragma once

#include "import/bitmap.hpp"
#include "import/byte_source.hpp"

namespace bmp {

// The decoder behind loadBitmapFile and decodeBitmap, over any source of bytes.
LoadResult decodeBitmap(ByteSource& source);

}  // namespace bmp
