/*
 * Carries image sets and bitmaps between files and the image store, handing each outcome back as a
 * result that holds either a value or an error.
 */
#include "editor/set_files.hpp"

#include "editor/messages.hpp"
#include "fileio/file_names.hpp"
#include "import/import_bitmap.hpp"

namespace editor {

pctfile::WriteResult saveImageSet(const QString& path, model::ImageStore& store, int rateIndex,
                                  int idleIndex) {
  return pctfile::writeImageSetFile(fileio::fileNameBytes(path), [&] {
    // The grid must go into its slot before imageSet() is taken, or the file would lack the latest
    // edits to the current slot.
    store.storeGrid();
    store.setDisplayModes(rateIndex, idleIndex);
    return store.imageSet();
  });
}

model::Result<DisplayModeIndexes, pctfile::FileError> openImageSet(const QString& path,
                                                                   model::ImageStore& store) {
  const pctfile::ReadResult read = pctfile::readImageSetFile(fileio::fileNameBytes(path));
  // Returning before loadImageSet keeps the open set intact when reading fails.
  if (!read) return read.error();
  store.loadImageSet(*read);
  return DisplayModeIndexes{read->at(model::kRateDisplayModeOffset),
                            read->at(model::kIdleDisplayModeOffset)};
}

bmp::LoadResult importBitmap(const QString& path, model::ImageStore& store) {
  // The decoder takes UTF-8 names on every system (encodeName would give Windows' ANSI).
  bmp::LoadResult loaded = bmp::loadBitmapFile(fileio::fileNameBytes(path).toStdString());
  if (!loaded) return loaded.error();
  // The LED states are taken before the bitmap is moved out to the caller below.
  store.setGrid(bmp::ledStates(*loaded));
  return std::move(loaded).value();
}

}  // namespace editor
