#include "cli/sheet.hpp"

#include "cli/bmp_sheet.hpp"
#include "import/import_bitmap.hpp"

namespace cli {
namespace {

Result<SlotGrids> readQtSheet(const QString& path) {
  Result<QImage> image = readQtImage(path, ImageKind::kPng);
  if (!image.ok()) return image.error();
  if (image->size() != kSheetSize) {
    return wrongSheetSizeText(image->width(), image->height());
  }
  SlotGrids grids;
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    grids[slot] = bmp::ledStates(pictureFromImage(*image, QPoint(0, model::kRows * slot)));
  }
  return grids;
}

}  // namespace

QImage sheetImage(const model::ImageSet& set) {
  QImage image(kSheetSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    const model::LedGrid grid = model::slotGrid(set, slot);
    for (model::LedNumber n = 0; n < model::kLedCount; ++n) {
      if (grid[n])
        image.setPixel(model::columnOf(n), model::kRows * slot + model::rowOf(n), qRgb(0, 0, 0));
    }
  }
  return image;
}

Result<SlotGrids> readSheet(const QString& path, ImageKind kind) {
  return kind == ImageKind::kBmp ? readBmpSheet(path) : readQtSheet(path);
}

QString wrongSheetSizeText(int width, int height) {
  return QStringLiteral("the sheet is %1 x %2 pixels; it must be %3 x %4, one 44 x 8 band per slot")
      .arg(width)
      .arg(height)
      .arg(kSheetSize.width())
      .arg(kSheetSize.height());
}

}  // namespace cli
