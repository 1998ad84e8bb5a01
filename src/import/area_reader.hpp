#pragma once

#include "import/bitmap.hpp"
#include "import/bitmap_header.hpp"
#include "import/byte_source.hpp"

// Reading the pixels of the import area once the header is known to be sound. Pixels
// the file ends before stay not present; neither function can fail.
namespace bmp {

// Uncompressed rows: reads only the bytes of the area's rows and columns, wherever the
// rows lie in the file (for bottom-up rows, at its end).
void readPlainArea(ByteSource& source, const BitmapHeader& header, Picture& picture);

// RLE data: streams it from the start through a fixed-size buffer until the area is
// complete, the data ends or the file ends.
void readRleArea(ByteSource& source, const BitmapHeader& header, Picture& picture);

}  // namespace bmp
