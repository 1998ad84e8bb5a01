#include "cli/bmp_sheet.hpp"

#include <QFile>
#include <algorithm>
#include <cstdint>

#include "cli/sheet.hpp"
#include "import/bitmap.hpp"
#include "import/import_bitmap.hpp"

namespace cli {
namespace {

// A 44 x 528 sheet holds under 100 KB of pixels in any encoding; a much larger file is
// something else, and not worth reading into memory whole.
constexpr qint64 kMaxSheetFileBytes = 16 * 1024 * 1024;

// Where the height lies, after the 14-byte file header and the header's size field.
constexpr std::size_t kInfoHeaderStart = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;  // OS/2 1.x: 16-bit width and height
constexpr std::size_t kCoreHeightOffset = 20;
constexpr std::size_t kInfoHeightOffset = 22;

std::uint32_t loadU32(const QByteArray& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

void storeLittleEndian(QByteArray& bytes, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

// The height field of a file the decoder has already accepted, so the header is there.
struct HeightField {
  std::size_t offset;
  int size;
  bool topDown;
};

HeightField heightField(const QByteArray& bytes) {
  if (loadU32(bytes, kInfoHeaderStart) == kCoreHeaderSize) {
    return {kCoreHeightOffset, 2, false};  // unsigned: always bottom-up
  }
  const auto height = static_cast<std::int32_t>(loadU32(bytes, kInfoHeightOffset));
  return {kInfoHeightOffset, 4, height < 0};
}

void turnUpsideDown(bmp::Picture& picture) {
  for (int y = 0; y < bmp::kAreaHeight / 2; ++y) {
    const int top = y * bmp::kAreaWidth;
    const int bottom = (bmp::kAreaHeight - 1 - y) * bmp::kAreaWidth;
    std::swap_ranges(picture.area.begin() + top, picture.area.begin() + top + bmp::kAreaWidth,
                     picture.area.begin() + bottom);
    std::swap_ranges(picture.present.begin() + top, picture.present.begin() + top + bmp::kAreaWidth,
                     picture.present.begin() + bottom);
  }
}

bmp::LoadResult decode(const QByteArray& bytes) {
  return bmp::decodeBitmap(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                           static_cast<std::size_t>(bytes.size()));
}

}  // namespace

Result<SlotGrids> readBmpSheet(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return (file.errorString());
  if (file.size() > kMaxSheetFileBytes) {
    return (QStringLiteral("%1 bytes is far too large for a 44 x 528 sheet").arg(file.size()));
  }
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return (file.errorString());

  // The whole file first: its errors are the decoder's, and it tells the size.
  const bmp::LoadResult whole = decode(bytes);
  if (!whole.ok()) return (QString::fromStdString(whole.error));
  if (whole.picture->width != kSheetSize.width() || whole.picture->height != kSheetSize.height()) {
    return (wrongSheetSizeText(whole.picture->width, whole.picture->height));
  }

  const HeightField field = heightField(bytes);
  SlotGrids grids;
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    const int bandTop = model::kRows * slot;
    const int height = field.topDown ? bandTop + model::kRows : kSheetSize.height() - bandTop;
    storeLittleEndian(bytes, field.offset, static_cast<std::uint32_t>(height), field.size);
    bmp::LoadResult band = decode(bytes);
    // Only the height differs from a file the decoder accepted, and only downwards.
    if (!band.ok()) return (QString::fromStdString(band.error));
    if (field.topDown) turnUpsideDown(*band.picture);
    grids[slot] = bmp::ledStates(*band.picture);
  }
  return grids;
}

}  // namespace cli
