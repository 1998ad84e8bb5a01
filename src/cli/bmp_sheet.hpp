#pragma once

#include <QString>

#include "cli/result.hpp"
#include "cli/slot_pictures.hpp"

namespace cli {

// Reads a 44 x 528 BMP sheet through the editor's decoder, one slot at a time.
//
// The decoder reads only the top-left 44 x 8 of a picture. Rather than parse the pixel
// rows here a second time, each slot's band is moved to the top by changing nothing
// but the height field of the file in memory:
// - rows stored bottom-up (height 528): with height 528 - 8s the stored rows above the
//   band drop out and the band becomes the top 8 rows; this holds for RLE data too;
// - rows stored top-down (height -528): with height +(8s + 8) the first 8s + 8 stored
//   rows are read as a bottom-up picture whose top 8 rows are the band upside down,
//   which is turned back before the LEDs are taken.
// So the colour of every pixel comes from the same decoder as in the editor's import.
Result<SlotGrids> readBmpSheet(const QString& path);

}  // namespace cli
