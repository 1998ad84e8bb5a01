#include "editor/document.hpp"

#include <QFile>

#include "import/import_bitmap.hpp"

namespace editor {

QString fileErrorText(const pctfile::FileError& error) {
  using pctfile::FileErrorKind;
  switch (error.kind) {
    case FileErrorKind::kCannotOpenForWrite:
      return QStringLiteral("не удаётся открыть файл для записи!");
    case FileErrorKind::kCannotWrite:
      return QStringLiteral("не удаётся записать файл изображений!");
    case FileErrorKind::kCannotOpenForRead:
      return QStringLiteral("не удаётся открыть файл изображений!");
    case FileErrorKind::kWrongSize:
      return QStringLiteral("неверный размер файла изображений: %1 байт вместо %2!")
          .arg(error.size)
          .arg(pctfile::kImageSetFileSize);
    case FileErrorKind::kCannotRead:
      return QStringLiteral("не удаётся прочитать файл изображений!");
  }
  return {};
}

QString bitmapErrorText(const bmp::LoadError& error, const QString& path) {
  switch (error.kind) {
    case bmp::LoadErrorKind::kCannotOpen:
      return QStringLiteral("Cannot open file ") + path;
    case bmp::LoadErrorKind::kTruncated:
      return QStringLiteral("Stream read error");
    case bmp::LoadErrorKind::kInvalid:
      return QStringLiteral("Bitmap image is not valid");
  }
  return {};
}

pctfile::WriteResult saveImageSet(const QString& path, model::ImageStore& store, int rateIndex,
                                  int idleIndex) {
  return pctfile::writeImageSetFile(path, [&] {
    store.storeGrid();
    store.setDisplayModes(rateIndex, idleIndex);
    return store.imageSet();
  });
}

model::Result<DisplayModeIndexes, pctfile::FileError> openImageSet(const QString& path,
                                                                   model::ImageStore& store) {
  const pctfile::ReadResult read = pctfile::readImageSetFile(path);
  if (!read) return read.error();
  store.loadImageSet(*read);
  return DisplayModeIndexes{read->at(model::kRateDisplayModeOffset),
                            read->at(model::kIdleDisplayModeOffset)};
}

model::Result<bmp::Picture, QString> importBitmap(const QString& path, model::ImageStore& store) {
  bmp::LoadResult loaded = bmp::loadBitmapFile(QFile::encodeName(path).toStdString());
  if (!loaded) return bitmapErrorText(loaded.error(), path);
  store.setGrid(bmp::ledStates(*loaded));
  return std::move(loaded).value();
}

}  // namespace editor
