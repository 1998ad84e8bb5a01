#include "exchange/sheet.hpp"

#include "import/bitmap.hpp"
#include "import/import_bitmap.hpp"

namespace exchange {
namespace {

// A 44 x 528 sheet holds under 100 KB of pixels in any encoding; a much larger file is
// something else.
constexpr std::uint64_t kMaxSheetFileBytes = 16 * 1024 * 1024;

Status checkSheetSize(QSize size) {
  if (size == kSheetSize) return model::Done{};
  return ImageError{
      PictureError{.kind = ImageErrorKind::kWrongSheetSize, .detail = sizeDetail(size)}};
}

Result<SlotGrids> readPngSheet(const QByteArray& path, const PixelRule& rule, PixelTally& tally) {
  Result<QImage> image = readPng(path, checkSheetSize);
  if (!image.ok()) return image.error();
  SlotGrids grids;
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    grids[slot] = gridFromImage(*image, QPoint(0, model::kRows * slot), rule, tally);
  }
  return grids;
}

Result<SlotGrids> readBmpSheet(const QByteArray& path) {
  // Opened once, here: the decoder takes the open file.
  auto opened = pctfile::openForReading(path);
  if (!opened) return ImageError{opened.error()};
  fileio::RegularFile& file = *opened;
  // A huge file is refused before decoding.
  if (file.size() > kMaxSheetFileBytes) {
    return ImageError{PictureError{.kind = ImageErrorKind::kSheetFileTooLarge,
                                   .detail = static_cast<std::int64_t>(file.size())}};
  }
  const bmp::BandsResult sheet = bmp::decodeBitmapBands(file, 0, model::kSlotCount);
  if (!sheet) return ImageError{sheet.error()};
  // Every band carries the picture's size.
  const bmp::Picture& first = sheet->front();
  if (const Status size = checkSheetSize(QSize(first.width, first.height)); !size) {
    return size.error();
  }
  SlotGrids grids;
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    // Band s is rows 8s to 8s + 7: slot s's picture.
    grids[slot] = bmp::ledStates((*sheet)[slot]);
  }
  return grids;
}

// 96 dots per inch. Qt takes a new image's resolution from the screen, or from none; the
// same set must give the same file from the window and from pct wherever they run.
constexpr int kDotsPerMeter = 3780;

QImage blankImage(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  image.setDotsPerMeterX(kDotsPerMeter);
  image.setDotsPerMeterY(kDotsPerMeter);
  return image;
}

}  // namespace

QImage matrixImage(const model::LedGrid& grid) {
  QImage image = blankImage(kMatrixSize);
  for (model::LedNumber n = 0; n < model::kLedCount; ++n) {
    if (grid[n]) image.setPixel(model::columnOf(n), model::rowOf(n), qRgb(0, 0, 0));
  }
  return image;
}

QImage sheetImage(const model::ImageSet& set) {
  QImage image = blankImage(kSheetSize);
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    const model::LedGrid grid = model::slotGrid(set, slot);
    for (model::LedNumber n = 0; n < model::kLedCount; ++n) {
      if (grid[n])
        image.setPixel(model::columnOf(n), model::kRows * slot + model::rowOf(n), qRgb(0, 0, 0));
    }
  }
  return image;
}

Result<SlotGrids> readSheet(const QByteArray& path, ImageKind kind, const PixelRule& rule,
                            PixelTally& tally) {
  return kind == ImageKind::kBmp ? readBmpSheet(path) : readPngSheet(path, rule, tally);
}

}  // namespace exchange
