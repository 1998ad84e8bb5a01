#include "cli/image_files.hpp"

#include <QColor>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <algorithm>

namespace cli {
namespace {

const char* formatName(ImageKind kind) { return kind == ImageKind::kBmp ? "bmp" : "png"; }

std::uint8_t channel8(std::uint16_t value) {
  // Rounding to 8 bits would turn 1/65535 into 0 and so into black.
  return value == 0 ? 0 : static_cast<std::uint8_t>(std::max(1, value >> 8));
}

}  // namespace

std::optional<ImageKind> imageKindOf(const QString& path) {
  if (path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) return ImageKind::kBmp;
  if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) return ImageKind::kPng;
  return std::nullopt;
}

Result<QImage> readQtImage(const QString& path, ImageKind kind) {
  QImageReader reader(path, formatName(kind));
  reader.setAutoDetectImageFormat(false);
  QImage image = reader.read();
  if (image.isNull()) return reader.errorString();
  return image;
}

bmp::Picture pictureFromImage(const QImage& image, QPoint origin) {
  bmp::Picture picture;
  picture.width = std::max(0, image.width() - origin.x());
  picture.height = std::max(0, image.height() - origin.y());
  const int columns = std::min<int>(picture.width, bmp::kAreaWidth);
  const int rows = std::min<int>(picture.height, bmp::kAreaHeight);
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      const QRgba64 colour = image.pixelColor(origin.x() + x, origin.y() + y).rgba64();
      const int i = y * bmp::kAreaWidth + x;
      picture.area[i] = {channel8(colour.red()), channel8(colour.green()), channel8(colour.blue())};
      picture.present[i] = true;
    }
  }
  return picture;
}

Status saveImage(const QString& path, const QImage& image, ImageKind kind) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  QImageWriter writer(&file, formatName(kind));
  if (!writer.write(image)) {
    file.cancelWriting();
    return writer.errorString();
  }
  if (!file.commit()) return file.errorString();
  return model::Done{};
}

}  // namespace cli
