#include "editor/messages.hpp"

#include <QDateTime>
#include <QFile>
#include <cstring>

#include "exchange/image_files.hpp"
#include "exchange/sheet.hpp"

namespace editor {

QString russianCount(qint64 count, const char* one, const char* few, const char* many) {
  const qint64 n = count < 0 ? -count : count;
  const char* form = many;
  if (n % 100 < 11 || n % 100 > 14) {
    if (n % 10 == 1) form = one;
    if (n % 10 >= 2 && n % 10 <= 4) form = few;
  }
  return QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf8(form));
}

namespace {

QString bytesText(qint64 count) { return russianCount(count, "байт", "байта", "байт"); }

// A write in place that failed after its new content was kept beside the file, or that
// could not put the old content back. `file`: "файл изображений"; `kept`: "Новый набор
// сохранён".
QString writtenAsideText(const pctfile::FileError& error, const QString& file,
                         const QString& kept) {
  const QString copy = QFile::decodeName(error.keptCopy);
  if (error.kind == pctfile::FileErrorKind::kNewContentKeptAside) {
    return QStringLiteral(
               "Не удалось перезаписать %1: в нём осталось прежнее содержимое. %2 в "
               "файле «%3».")
        .arg(file, kept, copy);
  }
  const QString text = QStringLiteral(
                           "Не удалось перезаписать %1 и вернуть в него прежнее "
                           "содержимое: файл может быть повреждён.")
                           .arg(file);
  if (copy.isEmpty()) return text;
  return text + QStringLiteral(" %1 в файле «%2».").arg(kept, copy);
}

}  // namespace

QString fileErrorText(const pctfile::FileError& error) {
  using pctfile::FileErrorKind;
  switch (error.kind) {
    case FileErrorKind::kCannotOpenForWrite:
    case FileErrorKind::kNoReader:
      return QStringLiteral("не удаётся открыть файл для записи!");
    case FileErrorKind::kCannotWrite:
      return QStringLiteral("не удаётся записать файл изображений!");
    case FileErrorKind::kNewContentKeptAside:
    case FileErrorKind::kOldContentLost:
      return writtenAsideText(error, QStringLiteral("файл изображений"),
                              QStringLiteral("Новый набор сохранён"));
    case FileErrorKind::kCannotOpenForRead:
    case FileErrorKind::kNotARegularFile:
      return QStringLiteral("не удаётся открыть файл изображений!");
    case FileErrorKind::kWrongSize:
      return QStringLiteral("неверный размер файла изображений: %1 вместо %2!")
          .arg(bytesText(error.detail), bytesText(pctfile::kImageSetFileSize));
    case FileErrorKind::kCannotRead:
      return QStringLiteral("не удаётся прочитать файл изображений!");
  }
  return {};
}

QString bitmapErrorText(const bmp::LoadError& error, const QString& path) {
  switch (error.kind) {
    case bmp::LoadErrorKind::kCannotOpen:
    case bmp::LoadErrorKind::kNotARegularFile:
      return QStringLiteral("Cannot open file ") + path;
    case bmp::LoadErrorKind::kTruncated:
      return QStringLiteral("Stream read error");
    case bmp::LoadErrorKind::kInvalid:
      return QStringLiteral("Bitmap image is not valid");
  }
  return {};
}

namespace {

// ": " and the system's words for the error, or nothing when it gave no number.
QString because(int systemError, const QString& reason = {}) {
  if (systemError != 0)
    return QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(systemError));
  if (!reason.isEmpty()) return QStringLiteral(": ") + reason;
  return {};
}

QString pictureFileText(const pctfile::FileError& error, const QString& reason) {
  using pctfile::FileErrorKind;
  const QString why = because(error.systemError, reason);
  switch (error.kind) {
    case FileErrorKind::kCannotOpenForWrite:
    case FileErrorKind::kNoReader:
      return QStringLiteral("не удаётся открыть файл для записи") + why;
    case FileErrorKind::kCannotWrite:
      return QStringLiteral("не удаётся записать файл") + why;
    case FileErrorKind::kNewContentKeptAside:
    case FileErrorKind::kOldContentLost:
      return writtenAsideText(error, QStringLiteral("файл"),
                              QStringLiteral("Новое содержимое сохранено"));
    case FileErrorKind::kCannotOpenForRead:
      return QStringLiteral("не удаётся открыть файл") + why;
    case FileErrorKind::kNotARegularFile:
      return QStringLiteral("это не обычный файл, его нельзя прочитать как изображение");
    case FileErrorKind::kWrongSize:
    case FileErrorKind::kCannotRead:
      return QStringLiteral("не удаётся прочитать файл") + why;
  }
  return {};
}

}  // namespace

QString imageErrorText(const exchange::ImageError& error) {
  using exchange::ImageErrorKind;
  switch (error.kind) {
    case ImageErrorKind::kFile:
      return pictureFileText(error.file, error.reason);
    case ImageErrorKind::kBitmap:
      if (error.bitmap.kind == bmp::LoadErrorKind::kCannotOpen ||
          error.bitmap.kind == bmp::LoadErrorKind::kNotARegularFile) {
        return pictureFileText(
            {pctfile::FileErrorKind::kCannotOpenForRead, error.bitmap.systemError}, {});
      }
      return QStringLiteral("файл BMP повреждён или обрезан: декодер редактора его не читает");
    case ImageErrorKind::kNotPng:
      return QStringLiteral("это не файл PNG: его первые байты не подпись PNG");
    case ImageErrorKind::kUnknownFormat:
      return QStringLiteral(
          "формат файла не распознан: это не изображение, которое умеет читать Qt");
    case ImageErrorKind::kDamaged:
      return QStringLiteral("данные изображения повреждены или обрезаны") +
             because(0, error.reason);
    case ImageErrorKind::kTooLarge:
      return QStringLiteral(
                 "изображение %1 x %2 пикселей слишком велико: читаются изображения не больше "
                 "%3 миллионов пикселей; уменьшите или обрежьте его")
          .arg(error.size.width())
          .arg(error.size.height())
          .arg(exchange::kMaxPicturePixels / 1'000'000);
    case ImageErrorKind::kWrongSheetSize:
      return QStringLiteral(
                 "лист имеет размер %1 x %2 пикселей, а должен быть %3 x %4: по полосе 44 x 8 "
                 "на каждый из 66 режимов")
          .arg(error.size.width())
          .arg(error.size.height())
          .arg(exchange::kSheetSize.width())
          .arg(exchange::kSheetSize.height());
    case ImageErrorKind::kSheetFileTooLarge:
      return QStringLiteral("файл размером %1 слишком велик для листа 44 x 528")
          .arg(bytesText(error.bytes));
    case ImageErrorKind::kCannotEncode:
      return QStringLiteral("не удаётся закодировать изображение") + because(0, error.reason);
  }
  return {};
}

QString recoveryErrorText(const RecoveryError& error) {
  const QString text = QStringLiteral("копия для восстановления не записана");
  return error.reason.isEmpty() ? text : text + QStringLiteral(": ") + error.reason;
}

QString settingsLeftAloneText(const QString& path) {
  return QStringLiteral(
             "Файл настроек «%1» не является обычным файлом: он оставлен как есть, недавние "
             "наборы не прочитаны и не будут сохранены.")
      .arg(path);
}

QString recoveryQuestion(const QDateTime& savedAt) {
  return QStringLiteral("Найден несохранённый набор изображений от %1. Восстановить его?")
      .arg(savedAt.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
}

}  // namespace editor
