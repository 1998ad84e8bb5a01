#pragma once

#include <QString>
#include <optional>
#include <string>

#include "editor/editor_session.hpp"
#include "editor/recovery_store.hpp"
#include "exchange/clipboard_data.hpp"
#include "exchange/errors.hpp"
#include "file/image_set_file.hpp"
#include "fonts/font_error.hpp"
#include "import/bitmap.hpp"

// The window's words for what the editor's use cases report: the one place where the
// libraries' error kinds become Russian texts.
namespace editor {

struct FontSaveError;  // editor/font_saving.hpp

// How much a message weighs, which decides its box (ui's showMessage()):
// - kNotice: a result, or a failure of the set's own file (.pct), which the editor
//   detects itself and after which everything is as it was. Shown in the notice box.
// - kError: a picture, a sheet, the clipboard or a drop the editor could not take, in the
//   words of the readers' errors, or a recovery copy it could not remove or take over.
//   Shown in the error display.
enum class Severity { kNotice, kError };

// An error's text ends without a full stop: the error display adds it (ui's
// withFullStop()), the one place that does. A notice is shown as it is written.
struct Message {
  Severity severity = Severity::kNotice;
  QString text;
  friend bool operator==(const Message&, const Message&) = default;
};

inline const QString kSavedText = QStringLiteral("Файл изображений записан.");
inline const QString kReadText = QStringLiteral("Файл изображений прочитан.");
inline const QString kImportedText = QStringLiteral("Изображение импортировано в текущий режим.");

inline const QString kSheetExportedText = QStringLiteral("Набор записан в изображение-лист.");
inline const QString kSheetImportedText =
    QStringLiteral("Все 66 изображений заменены изображениями из листа.");
inline const QString kDefaultSetQuestion = QStringLiteral(
    "Заменить все 66 изображений изображениями по умолчанию? Параметры не изменятся.");
inline const QString kReplaceFileQuestion = QStringLiteral("Файл уже существует. Заменить?");
// Asked before saving over the set's own file, `path`, that another program changed since
// it was opened or saved; "Нет" writes nothing.
QString fileChangedQuestion(const QString& path);
inline const QString kSheetQuestion =
    QStringLiteral("Заменить все 66 изображений изображениями из листа?");
// The clipboard held nothing the picture dialog takes.
inline const QString kClipboardEmptyText = QStringLiteral(
    "В буфере обмена нет ни изображения, ни рисунка из 8 строк по 44 знака «#» и «.»");
inline const QString kClipboardTextShapeText = QStringLiteral(
    "Текст в буфере обмена не рисунок матрицы: нужно 8 строк по 44 знака, «#» — светодиод "
    "горит, «.» — не горит");
inline const QString kClipboardOwnerSilentText = QStringLiteral(
    "Программа, из которой скопировано содержимое буфера обмена, не ответила за 3 секунды: "
    "вставить нечего. Скопируйте изображение ещё раз");
// Drops the window does not take.
inline const QString kDropOneFileText =
    QStringLiteral("Перенесите в окно один файл: несколько файлов сразу не принимаются");
inline const QString kDropNotLocalText = QStringLiteral("Перенести можно только файл с диска");

// "COUNT NOUN" with the noun in the form that agrees with the count: `one` for 1, 21,
// 101; `few` for 2 to 4, 22 to 24; `many` for 0, 5 to 20, 11 to 14 after any hundred.
QString russianCount(qint64 count, const char* one, const char* few, const char* many);

// The window's text for a failed save or open. These texts are the product's own, as they
// have always been shown: not to be reworded.
QString fileErrorText(const pctfile::FileError& error);

// The system's reason for an error number, in Russian for the common ones and in the
// system's words for the rest; empty for 0.
QString systemReasonText(int systemError);

// A folder was dropped.
QString dropFolderText(const QString& path);

// What the window says after each file action of the session.
// A failure in the old program's words, then on a second line the file and why, as pct
// gives them.
Message setOpenedMessage(const model::Status<pctfile::FileError>& opened, const QString& path);
Message setSavedMessage(const model::Status<pctfile::FileError>& saved, const QString& path);
Message bitmapImportedMessage(const bmp::LoadResult& imported, const QString& path);
// `path`: the picture's or the sheet's file, named in the message.
Message pictureUnreadMessage(const exchange::ImageError& error, const QString& path);
Message sheetExportedMessage(const exchange::Status& exported, const QString& path);
Message sheetImportedMessage(const exchange::Status& imported, const QString& path);
// Nothing for a copy of no slot, which no view asks for.
std::optional<Message> copyRefusedMessage(const CopySlotsError& error, model::SlotIndex target);
// Asked before a copy of `count` slots from `target` on runs past the group of `target`
// into the next one; empty when it stays inside.
QString copyPastGroupQuestion(int count, model::SlotIndex target);
Message clipboardRefusedMessage(const exchange::ClipboardError& error);
// An error with a fixed text (a drop refused, an empty clipboard).
inline Message errorMessage(const QString& text) { return {Severity::kError, text}; }
// The error display's text for a picture that could not be imported. These stay in English,
// in a bitmap loader's usual words ("Cannot open file PATH", "Stream read error", "Bitmap
// image is not valid").
QString bitmapErrorText(const bmp::LoadError& error, const QString& path);

// A font file the lettering dialogs could not use, named by `path`: an error; nothing changed.
Message fontErrorMessage(const fonts::FontError& error, const QString& path);
// Said once when the font a lettering dialog kept from last time no longer opens, `name`
// being its name in the list or its file: "Шрифт «NAME» не открыт: файл повреждён или
// обрезан; выбран «Встроенный»." An error.
Message keptFontFailedMessage(const fonts::FontError& error, const QString& name);
// The outcome of saving a font as `name` into `folder` (saveFontAs()): a notice that it is
// saved, or an error that says why not. kExists is for a caller that did not ask first.
Message fontSavedMessage(const model::Status<FontSaveError>& saved, const QString& name,
                         const QString& folder);
// Asked before a font of the user's own is replaced.
QString fontReplaceQuestion(const QString& name);
// "Добавить знак..." given neither one character nor its code (glyphCodeOf()): an error.
Message glyphCodeRefusedMessage(const QString& typed);
// "В шрифте нет: «Ж», «щ»": the characters a font lacks, drawn from "Встроенный" instead;
// past the eighth, "и ещё N".
QString missingCharactersText(const std::u32string& missing);
// The caption over the default-set dialog's sample picture, the slot's text in it.
QString defaultSetSampleCaption(const QString& text);

// Under the text dialog's preview: the text is wider than the matrix by `columns` and is
// cut as shown.
QString textOverflowText(int columns);
// Under the default-set dialog's fields: `count` of the 66 texts are cut, `first` the first.
QString defaultSetOverflowText(int count, const QString& first);

// The error display's text for a picture or a sheet, the file `path`, that could not be
// read or written.
QString imageErrorText(const exchange::ImageError& error, const QString& path);

// The line the window shows in its title, without a box, when the recovery copy could not
// be written.
QString recoveryErrorText(const RecoveryError& error);

// A recovery copy, the file `file`, that could not be removed: in the title when saved work
// leaves it behind, and the start of recoveryNotRemovedMessage().
QString recoveryNotRemovedText(const RecoveryError& error, const QString& file);
// A copy that "Удалить" or closing the editor could not remove: it is offered again.
Message recoveryNotRemovedMessage(const RecoveryError& error, const QString& file);
// The work of the copy `file` was restored, but the copy could not become this editor's own.
Message recoveryNotTakenOverMessage(const RecoveryError& error, const QString& file);
// A damaged copy the user kept could not be marked so: it is asked about again.
Message damagedCopyNotKeptMessage(const RecoveryError& error, const QString& file);

// Said once, in the title as a recovery failure is, when the settings file is not a
// regular file and was left alone.
QString settingsLeftAloneText(const QString& path);

// The question asked at start for a recovery copy written at `savedAt`, naming the file
// the work came from (none for a set never saved).
QString recoveryQuestion(const QDateTime& savedAt, const QString& sourceFile = {});
// Asked at start for each damaged recovery copy; "Нет" keeps it.
QString damagedRecoveryQuestion();

// The error display's text for an error that escaped an event handler: a sentence of the
// window's own, then the library's words (`detail`, often English) where there are any.
QString unexpectedErrorText(const QString& detail);

}  // namespace editor
