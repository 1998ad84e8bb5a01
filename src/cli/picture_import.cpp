#include "cli/picture_import.hpp"

#include <QFile>

#include "import/import_bitmap.hpp"

namespace cli {

Result<model::LedGrid> importPicture(const QString& path, ImageKind kind) {
  using R = Result<model::LedGrid>;
  if (kind == ImageKind::kPng) {
    Result<QImage> image = readQtImage(path, kind);
    if (!image.value) return R::failure(image.error);
    return {bmp::ledStates(pictureFromImage(*image.value)), {}};
  }
  const bmp::LoadResult loaded = bmp::loadBitmapFile(QFile::encodeName(path).toStdString());
  if (!loaded.ok()) return R::failure(QString::fromStdString(loaded.error));
  return {bmp::ledStates(*loaded.picture), {}};
}

}  // namespace cli
