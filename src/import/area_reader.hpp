#pragma once

#include <cstdint>
#include <span>

#include "import/bitmap.hpp"
#include "import/bitmap_header.hpp"
#include "import/byte_source.hpp"

// Reading the pixels of consecutive bands once the header is known to be sound: band i
// holds the left kAreaWidth columns of the kAreaHeight rows from top + kAreaHeight * i
// (the import area is the one band at top 0). Pixels outside the picture, or that the
// file ends before, stay not present; neither function can fail.
namespace bmp {

// Uncompressed rows: reads only the bands' rows, and of each only the bands' columns
// unless the rest of the row is short enough to be read along, wherever the rows lie in
// the file (for bottom-up rows, top bands at its end).
void readPlainBands(ByteSource& source, const BitmapHeader& header, std::uint32_t top,
                    std::span<Picture> bands);

// RLE data: streams it once from the start through a fixed-size buffer until every band
// is complete, the data ends or the file ends.
void readRleBands(ByteSource& source, const BitmapHeader& header, std::uint32_t top,
                  std::span<Picture> bands);

}  // namespace bmp
