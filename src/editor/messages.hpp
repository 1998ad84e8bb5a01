#pragma once

#include <QString>

#include "editor/recovery_store.hpp"
#include "exchange/errors.hpp"
#include "file/image_set_file.hpp"
#include "import/bitmap.hpp"

// The window's words for what the editor's use cases report: the one place where the
// libraries' error kinds become Russian texts.
namespace editor {

inline const QString kSavedText = QStringLiteral("Файл изображений записан.");
inline const QString kReadText = QStringLiteral("Файл изображений прочитан.");
inline const QString kImportedText = QStringLiteral("Изображение импортировано в текущий режим.");

inline const QString kSheetExportedText = QStringLiteral("Набор записан в изображение-лист.");
inline const QString kSheetImportedText =
    QStringLiteral("Все 66 изображений заменены изображениями из листа.");
inline const QString kSheetNameText = QStringLiteral(
    "лист набора должен быть файлом .png или .bmp: имя файла должно оканчиваться на .png или "
    ".bmp");
inline const QString kSheetQuestion =
    QStringLiteral("Заменить все 66 изображений изображениями из листа?");
// The clipboard held nothing the picture dialog takes.
inline const QString kClipboardEmptyText = QStringLiteral(
    "в буфере обмена нет ни изображения, ни рисунка из 8 строк по 44 знака «#» и «.»");
inline const QString kClipboardTextShapeText = QStringLiteral(
    "текст в буфере обмена не рисунок матрицы: нужно 8 строк по 44 знака, «#» — светодиод "
    "горит, «.» — не горит");
// Drops the window does not take.
inline const QString kDropOneFileText =
    QStringLiteral("перенесите в окно один файл: несколько файлов сразу не принимаются");
inline const QString kDropFolderText =
    QStringLiteral("папку перенести нельзя: перенесите один файл .pct или изображение");

// "COUNT NOUN" with the noun in the form that agrees with the count: `one` for 1, 21,
// 101; `few` for 2 to 4, 22 to 24; `many` for 0, 5 to 20, 11 to 14 after any hundred.
QString russianCount(qint64 count, const char* one, const char* few, const char* many);

// The window's text for a failed save or open.
QString fileErrorText(const pctfile::FileError& error);
// The error display's text for a picture that could not be imported. These stay in English,
// in a bitmap loader's usual words ("Cannot open file PATH", "Stream read error", "Bitmap
// image is not valid").
QString bitmapErrorText(const bmp::LoadError& error, const QString& path);

// The error display's text for a picture or a sheet that could not be read or written.
QString imageErrorText(const exchange::ImageError& error);

// The line the window shows, without a box, when the recovery copy could not be written.
QString recoveryErrorText(const RecoveryError& error);

// Said once, in the title as a recovery failure is, when the settings file is not a
// regular file and was left alone.
QString settingsLeftAloneText(const QString& path);

// The question asked at start for a recovery copy written at `savedAt`.
QString recoveryQuestion(const QDateTime& savedAt);

}  // namespace editor
