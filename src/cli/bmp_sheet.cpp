#include "cli/bmp_sheet.hpp"

#include <QFile>

#include "cli/sheet.hpp"
#include "import/bitmap.hpp"
#include "import/import_bitmap.hpp"

namespace cli {
namespace {

// A 44 x 528 sheet holds under 100 KB of pixels in any encoding; a much larger file is
// something else.
constexpr qint64 kMaxSheetFileBytes = 16 * 1024 * 1024;

}  // namespace

Result<SlotGrids> readBmpSheet(const QString& path) {
  using R = Result<SlotGrids>;
  {
    // Only to say why a file cannot be read as the rest of pct says it, and to refuse a
    // huge one before decoding; the decoder opens the file for itself.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return R::failure(file.errorString());
    if (file.size() > kMaxSheetFileBytes) {
      return R::failure(
          QStringLiteral("%1 bytes is far too large for a 44 x 528 sheet").arg(file.size()));
    }
  }

  const bmp::BandsResult sheet =
      bmp::loadBitmapBands(QFile::encodeName(path).toStdString(), 0, model::kSlotCount);
  if (!sheet.ok()) return R::failure(QString::fromStdString(sheet.error));
  // Every band carries the picture's size.
  const bmp::Picture& first = sheet.bands->front();
  if (first.width != kSheetSize.width() || first.height != kSheetSize.height()) {
    return R::failure(wrongSheetSizeText(first.width, first.height));
  }

  SlotGrids grids;
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    // Band s is rows 8s to 8s + 7: slot s's picture.
    grids[slot] = bmp::ledStates((*sheet.bands)[slot]);
  }
  return {grids, {}};
}

}  // namespace cli
