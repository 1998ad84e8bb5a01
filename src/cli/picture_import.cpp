#include "cli/picture_import.hpp"

#include <QFile>

#include "import/import_bitmap.hpp"

namespace cli {

Result<model::LedGrid> importPicture(const QString& path, ImageKind kind) {
  if (kind == ImageKind::kPng) {
    Result<QImage> image = readQtImage(path, kind);
    if (!image.ok()) return image.error();
    return bmp::ledStates(pictureFromImage(*image));
  }
  const bmp::LoadResult loaded = bmp::loadBitmapFile(QFile::encodeName(path).toStdString());
  if (!loaded.ok()) return QString::fromStdString(loaded.error);
  return bmp::ledStates(*loaded.picture);
}

}  // namespace cli
