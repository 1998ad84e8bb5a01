#pragma once

#include <QString>

#include "file/image_set_file.hpp"
#include "import/bitmap.hpp"
#include "model/image_store.hpp"
#include "model/result.hpp"

// What the File menu does to the editor's state, in the order the user sees it happen.
namespace editor {

// Stores the grid into the current slot and the option boxes' indexes (0, 1 or -1)
// into the set, then writes it. A target that cannot be opened for writing fails
// before the store changes anything.
pctfile::WriteResult saveImageSet(const QString& path, model::ImageStore& store, int rateIndex,
                                  int idleIndex);

// The option boxes' indexes that a set read from a file asks for.
struct DisplayModeIndexes {
  int rate = 0;
  int idle = 0;
};

// Reads the file and, only when that succeeded, puts the set in place (slot 0 current
// and shown). A failure changes nothing.
model::Result<DisplayModeIndexes, pctfile::FileError> openImageSet(const QString& path,
                                                                   model::ImageStore& store);

// Decodes the picture and, only when that succeeded, puts its LED states on the grid.
// bitmapErrorText (messages.hpp) words a failure.
bmp::LoadResult importBitmap(const QString& path, model::ImageStore& store);

}  // namespace editor
