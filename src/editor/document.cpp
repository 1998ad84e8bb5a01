/*
 * Carries out saving, opening and importing against the image store, and words file failures for
 * the window. Opening and importing finish reading before they touch the store, while saving
 * prepares the store inside a callback handed to the writer.
 */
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
  // Each case above returns, so this empty text is for a value that none of them names.
  return {};
}

pctfile::WriteResult saveImageSet(const QString& path, model::ImageStore& store, int rateIndex,
                                  int idleIndex) {
  // The grid goes into its slot and the option indexes into the set before imageSet() is read, or
  // the file would miss edits that are still on the grid alone.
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
  // The decoder takes UTF-8 names on every system (encodeName would give Windows' ANSI).
  bmp::LoadResult loaded = bmp::loadBitmapFile(path.toStdString());
  if (!loaded.ok()) return QString::fromStdString(loaded.error);
  // The LED states are worked out while the picture is still in place, since the next line moves
  // it out of loaded.
  store.setGrid(bmp::ledStates(*loaded.picture));
  return std::move(*loaded.picture);
}

}  // namespace editor
