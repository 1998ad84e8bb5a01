#include "editor/messages.hpp"

#include <QDateTime>
#include <QFile>
#include <QImageWriter>
#include <cstring>

#include "exchange/image_files.hpp"
#include "exchange/sheet.hpp"
#include "model/slot_catalogue.hpp"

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
QString because(int systemError) {
  if (systemError == 0) return {};
  return QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(systemError));
}

QString pictureFileText(const pctfile::FileError& error) {
  using pctfile::FileErrorKind;
  const QString why = because(error.systemError);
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

namespace {

QString encodeErrorText(std::int64_t writerError) {
  switch (writerError) {
    case QImageWriter::DeviceError:
      return QStringLiteral(": файл недоступен для записи");
    case QImageWriter::UnsupportedFormatError:
      return QStringLiteral(": формат не поддерживается");
    case QImageWriter::InvalidImageError:
      return QStringLiteral(": изображение пусто");
    default:
      return {};
  }
}

QString pictureErrorText(const exchange::PictureError& error) {
  using exchange::ImageErrorKind;
  switch (error.kind) {
    case ImageErrorKind::kNoImageKind:
      return kSheetNameText;
    case ImageErrorKind::kNotPng:
      return QStringLiteral("это не файл PNG: его первые байты не подпись PNG");
    case ImageErrorKind::kUnknownFormat:
      return QStringLiteral(
          "формат файла не распознан: это не изображение, которое умеет читать Qt");
    case ImageErrorKind::kPngDamaged:
    case ImageErrorKind::kDamaged:
      return QStringLiteral("данные изображения повреждены или обрезаны");
    case ImageErrorKind::kTooLarge: {
      const QSize size = exchange::detailSize(error.detail);
      return QStringLiteral(
                 "изображение %1 x %2 пикселей слишком велико: читаются изображения не больше "
                 "%3 миллионов пикселей; уменьшите или обрежьте его")
          .arg(size.width())
          .arg(size.height())
          .arg(exchange::kMaxPicturePixels / 1'000'000);
    }
    case ImageErrorKind::kWrongSheetSize: {
      const QSize size = exchange::detailSize(error.detail);
      return QStringLiteral(
                 "лист имеет размер %1 x %2 пикселей, а должен быть %3 x %4: по полосе 44 x 8 "
                 "на каждый из 66 режимов")
          .arg(size.width())
          .arg(size.height())
          .arg(exchange::kSheetSize.width())
          .arg(exchange::kSheetSize.height());
    }
    case ImageErrorKind::kSheetFileTooLarge:
      return QStringLiteral("файл размером %1 слишком велик для листа 44 x 528")
          .arg(bytesText(error.detail));
    case ImageErrorKind::kCannotEncode:
      return QStringLiteral("не удаётся закодировать изображение") + encodeErrorText(error.detail);
  }
  return {};
}

QString recoveryObstacleText(const RecoveryError& error) {
  switch (static_cast<RecoveryObstacle>(error.detail)) {
    case RecoveryObstacle::kCopy:
      return because(error.systemError);
    case RecoveryObstacle::kFolder:
      return QStringLiteral(": не удаётся создать папку для копий");
    case RecoveryObstacle::kLockHeld:
      return QStringLiteral(": файл блокировки занят другим процессом");
    case RecoveryObstacle::kLockDenied:
      return QStringLiteral(": нет прав на создание файла блокировки");
    case RecoveryObstacle::kLock:
      return QStringLiteral(": не удаётся создать файл блокировки");
  }
  return {};
}

}  // namespace

QString imageErrorText(const exchange::ImageError& error) {
  if (const auto* file = std::get_if<pctfile::FileError>(&error)) return pictureFileText(*file);
  if (const auto* bitmap = std::get_if<bmp::LoadError>(&error)) {
    if (bitmap->kind == bmp::LoadErrorKind::kCannotOpen ||
        bitmap->kind == bmp::LoadErrorKind::kNotARegularFile) {
      return pictureFileText({pctfile::FileErrorKind::kCannotOpenForRead, bitmap->systemError});
    }
    return QStringLiteral("файл BMP повреждён или обрезан: декодер редактора его не читает");
  }
  return pictureErrorText(std::get<exchange::PictureError>(error));
}

QString recoveryErrorText(const RecoveryError& error) {
  const QString text = QStringLiteral("копия для восстановления не записана");
  switch (error.kind) {
    case RecoveryErrorKind::kCannotWrite:
      return text + recoveryObstacleText(error);
    case RecoveryErrorKind::kGone:
      return text + QStringLiteral(": копию тем временем удалил другой редактор");
    case RecoveryErrorKind::kCannotRead:
    case RecoveryErrorKind::kDamaged:
    case RecoveryErrorKind::kCannotRemove:
      return text + because(error.systemError);
  }
  return text;
}

Message setOpenedMessage(const model::Status<pctfile::FileError>& opened) {
  return {Severity::kNotice, opened ? kReadText : fileErrorText(opened.error())};
}

Message setSavedMessage(const model::Status<pctfile::FileError>& saved) {
  return {Severity::kNotice, saved ? kSavedText : fileErrorText(saved.error())};
}

Message bitmapImportedMessage(const bmp::LoadResult& imported, const QString& path) {
  if (!imported) return errorMessage(bitmapErrorText(imported.error(), path));
  return {Severity::kNotice, kImportedText};
}

Message pictureUnreadMessage(const exchange::ImageError& error) {
  return errorMessage(imageErrorText(error));
}

Message sheetExportedMessage(const exchange::Status& exported) {
  if (!exported) return errorMessage(imageErrorText(exported.error()));
  return {Severity::kNotice, kSheetExportedText};
}

Message sheetImportedMessage(const exchange::Status& imported) {
  if (!imported) return errorMessage(imageErrorText(imported.error()));
  return {Severity::kNotice, kSheetImportedText};
}

Message clipboardRefusedMessage(const exchange::ClipboardError& error) {
  switch (error.kind) {
    case exchange::ClipboardRefusal::kEmpty:
      return errorMessage(kClipboardEmptyText);
    case exchange::ClipboardRefusal::kTextNotAGrid:
      return errorMessage(kClipboardTextShapeText);
  }
  return errorMessage(kClipboardEmptyText);
}

std::optional<Message> copyRefusedMessage(const CopySlotsError& error, model::SlotIndex target) {
  if (error.kind != CopySlotsRefusal::kPastLastSlot) return std::nullopt;
  return errorMessage(QStringLiteral("Не хватает режимов: выбрано %1, а от «%2» до конца списка "
                                     "только %3. Ничего не скопировано.")
                          .arg(error.detail)
                          .arg(QString::fromStdString(model::slotCaptions()[target]))
                          .arg(model::kSlotCount - target));
}

QString copyPastGroupQuestion(int count, model::SlotIndex target) {
  for (const model::SlotGroup& group : model::kSlotGroups) {
    const int end = group.first + group.columns * group.rows;
    if (target < group.first || target >= end) continue;
    // Past the last slot the copy is refused (copyRefusedMessage()): nothing to ask.
    if (target + count <= end || end == model::kSlotCount) return {};
    return QStringLiteral(
               "Выбрано %1, а в группе «%2» от «%3» до её конца только %4. "
               "Скопировать остальные в режимы за её концом?")
        .arg(count)
        .arg(QString::fromUtf8(group.title))
        .arg(QString::fromStdString(model::slotCaptions()[target]))
        .arg(end - target);
  }
  return {};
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

QString damagedRecoveryQuestion() {
  return QStringLiteral("Найдена повреждённая копия для восстановления. Удалить её?");
}

}  // namespace editor
