/*
 * Converts between an image set and one tall picture with the slots stacked as bands. sheetImage()
 * draws all slots, and readSheet() picks a reader by image kind and returns one grid per slot.
 * Both directions use the same layout, so a change to it has to be made in both.
 */
#include "cli/sheet.hpp"

#include "cli/bmp_sheet.hpp"
#include "cli/command_line.hpp"
#include "cli/error_texts.hpp"
#include "cli/native_names.hpp"
#include "file/file_access.hpp"

namespace cli {
namespace {

Result<SlotGrids> readPngSheet(const QString& path, const PixelRule& rule, PixelTally& tally) {
  // The size is checked through this callback, so the loop below can count on a full band for
  // every slot.
  Result<QImage> image = readPng(path, kSheetNoun, [](QSize size) -> Status {
    if (size == kSheetSize) return model::Done{};
    return wrongSheetSizeText(size.width(), size.height());
  });
  if (!image.ok()) return image.error();
  SlotGrids grids;
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    // Slot 3's band starts at y = 8 * 3 = 24. The one tally runs on through all slots.
    grids[slot] = gridFromImage(*image, QPoint(0, model::kRows * slot), rule, tally);
  }
  return grids;
}

Result<SlotGrids> readBmpSheetFile(const QString& path) {
  // Opened once, here: the reader takes the open file.
  auto opened = pctfile::openForReading(nativeName(path));
  if (!opened) return fileErrorText(opened.error(), kSheetNoun);
  return readBmpSheet(*opened);
}

}  // namespace

QImage sheetImage(const model::ImageSet& set) {
  QImage image(kSheetSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    const model::LedGrid grid = model::slotGrid(set, slot);
    for (model::LedNumber n = 0; n < model::kLedCount; ++n) {
      // Only lit LEDs are drawn, since the fill already made the rest white. Row 5 of slot 2 lands
      // at y = 8 * 2 + 5 = 21.
      if (grid[n])
        image.setPixel(model::columnOf(n), model::kRows * slot + model::rowOf(n), qRgb(0, 0, 0));
    }
  }
  return image;
}

Result<SlotGrids> readSheet(const QString& path, ImageKind kind, const PixelRule& rule,
                            PixelTally& tally) {
  return kind == ImageKind::kBmp ? readBmpSheetFile(path) : readPngSheet(path, rule, tally);
}

QString wrongSheetSizeText(int width, int height) {
  return QStringLiteral("the sheet is %1 x %2 pixels; it must be %3 x %4, one 44 x 8 band per slot")
      .arg(width)
      .arg(height)
      .arg(kSheetSize.width())
      .arg(kSheetSize.height());
}

}  // namespace cli
