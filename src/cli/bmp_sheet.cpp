#include "cli/bmp_sheet.hpp"

#include <QFile>

#include "cli/error_texts.hpp"
#include "cli/picture_import.hpp"
#include "cli/sheet.hpp"
#include "import/bitmap.hpp"
#include "import/import_bitmap.hpp"

namespace cli {
namespace {

// A 44 x 528 sheet holds under 100 KB of pixels in any encoding; a much larger file is
// something else.
constexpr std::uint64_t kMaxSheetFileBytes = 16 * 1024 * 1024;

}  // namespace

Result<SlotGrids> readBmpSheet(fileio::RegularFile& file) {
  // A huge file is refused before decoding.
  if (file.size() > kMaxSheetFileBytes) {
    return QStringLiteral("%1 bytes is far too large for a 44 x 528 sheet")
        .arg(static_cast<qulonglong>(file.size()));
  }
  const bmp::BandsResult sheet = bmp::decodeBitmapBands(file, 0, model::kSlotCount);
  if (!sheet) return bitmapErrorText(sheet.error());
  // Every band carries the picture's size.
  const bmp::Picture& first = sheet->front();
  if (first.width != kSheetSize.width() || first.height != kSheetSize.height()) {
    return (wrongSheetSizeText(first.width, first.height));
  }

  SlotGrids grids;
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    // Band s is rows 8s to 8s + 7: slot s's picture.
    grids[slot] = bmp::ledStates((*sheet)[slot]);
  }
  return grids;
}

}  // namespace cli
