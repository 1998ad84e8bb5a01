#pragma once

#include <QString>

#include "file/image_set_file.hpp"
#include "import/bitmap.hpp"
#include "model/image_store.hpp"
#include "model/result.hpp"

// What the File menu does to the editor's state, in the order the user sees it happen,
// and the texts the window shows for each outcome.
namespace editor {

inline const QString kSavedText = QStringLiteral("Файл изображений записан.");
inline const QString kReadText = QStringLiteral("Файл изображений прочитан.");
inline const QString kImportedText = QStringLiteral("Изображение импортировано в текущий режим.");

// "COUNT NOUN" with the noun in the form that agrees with the count: `one` for 1, 21,
// 101; `few` for 2 to 4, 22 to 24; `many` for 0, 5 to 20, 11 to 14 after any hundred.
QString russianCount(qint64 count, const char* one, const char* few, const char* many);

// The window's text for a failed save or open.
QString fileErrorText(const pctfile::FileError& error);
// The error display's text for a picture that could not be imported: the words users of
// the earlier Windows editor know.
QString bitmapErrorText(const bmp::LoadError& error, const QString& path);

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
// The error is the text the error display shows.
model::Result<bmp::Picture, QString> importBitmap(const QString& path, model::ImageStore& store);

}  // namespace editor
