#include "cli/picture_import.hpp"

#include <QFile>
#include <cstring>

#include "import/import_bitmap.hpp"

namespace cli {

QString bitmapErrorText(const bmp::LoadError& error) {
  switch (error.kind) {
    case bmp::LoadErrorKind::kCannotOpen:
      return error.systemError != 0 ? QString::fromLocal8Bit(std::strerror(error.systemError))
                                    : QStringLiteral("not a regular file");
    case bmp::LoadErrorKind::kTruncated:
      return QStringLiteral("Stream read error");
    case bmp::LoadErrorKind::kInvalid:
      return QStringLiteral("Bitmap image is not valid");
  }
  return {};
}

Result<model::LedGrid> importPicture(const QString& path, ImageKind kind) {
  if (kind == ImageKind::kPng) {
    Result<QImage> image = readQtImage(path, kind);
    if (!image.ok()) return image.error();
    return bmp::ledStates(pictureFromImage(*image));
  }
  const bmp::LoadResult loaded = bmp::loadBitmapFile(QFile::encodeName(path).toStdString());
  if (!loaded) return bitmapErrorText(loaded.error());
  return bmp::ledStates(*loaded);
}

}  // namespace cli
