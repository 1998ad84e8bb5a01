#pragma once

#include "cli/result.hpp"
#include "cli/slot_pictures.hpp"
#include "fileio/regular_file.hpp"

namespace cli {

// Reads a 44 x 528 BMP sheet through the editor's decoder, which reads the 66 bands of
// 44 x 8 in one pass with the same colour rule as the editor's import of one picture.
Result<SlotGrids> readBmpSheet(fileio::RegularFile& file);

}  // namespace cli
