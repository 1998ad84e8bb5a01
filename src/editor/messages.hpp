#pragma once

#include <QString>

#include "editor/recovery_store.hpp"
#include "file/image_set_file.hpp"
#include "import/bitmap.hpp"

// The window's words for what the editor's use cases report: the one place where the
// libraries' error kinds become Russian texts.
namespace editor {

inline const QString kSavedText = QStringLiteral("Файл изображений записан.");
inline const QString kReadText = QStringLiteral("Файл изображений прочитан.");
inline const QString kImportedText = QStringLiteral("Изображение импортировано в текущий режим.");

// "COUNT NOUN" with the noun in the form that agrees with the count: `one` for 1, 21,
// 101; `few` for 2 to 4, 22 to 24; `many` for 0, 5 to 20, 11 to 14 after any hundred.
QString russianCount(qint64 count, const char* one, const char* few, const char* many);

// The window's text for a failed save or open.
QString fileErrorText(const pctfile::FileError& error);
// The error display's text for a picture that could not be imported. These stay in English,
// in a bitmap loader's usual words ("Cannot open file PATH", "Stream read error", "Bitmap
// image is not valid").
QString bitmapErrorText(const bmp::LoadError& error, const QString& path);

// The line the window shows, without a box, when the recovery copy could not be written.
QString recoveryErrorText(const RecoveryError& error);

// The question asked at start for a recovery copy written at `savedAt`.
QString recoveryQuestion(const QDateTime& savedAt);

}  // namespace editor
