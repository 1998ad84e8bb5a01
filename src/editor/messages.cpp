#include "editor/messages.hpp"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QStringList>
#include <cerrno>
#include <cstring>

#include "editor/font_saving.hpp"
#include "exchange/image_files.hpp"
#include "exchange/sheet.hpp"
#include "fileio/file_names.hpp"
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
// сохранён". Without the final full stop, as an error's text.
QString writtenAsideText(const pctfile::FileError& error, const QString& file,
                         const QString& kept) {
  const QString copy = fileio::readableFileName(fileio::fileNameFromBytes(error.keptCopy));
  if (error.kind == pctfile::FileErrorKind::kNewContentKeptAside) {
    return QStringLiteral(
               "Не удалось перезаписать %1: в нём осталось прежнее содержимое. %2 в "
               "файле «%3»")
        .arg(file, kept, copy);
  }
  QString text = QStringLiteral(
                     "Не удалось перезаписать %1 и вернуть в него прежнее "
                     "содержимое: файл может быть повреждён")
                     .arg(file);
  if (!copy.isEmpty()) text += QStringLiteral(". %1 в файле «%2»").arg(kept, copy);
  return text;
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
      // A notice, shown as written: its full stop is its own.
      return writtenAsideText(error, QStringLiteral("файл изображений"),
                              QStringLiteral("Новый набор сохранён")) +
             u'.';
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

namespace {

QString setFileErrorText(const pctfile::FileError& error, const QString& path) {
  using pctfile::FileErrorKind;
  const QString text = fileErrorText(error);
  // A copy kept aside is named, with the set's file, in the words themselves.
  if (error.kind == FileErrorKind::kNewContentKeptAside ||
      error.kind == FileErrorKind::kOldContentLost) {
    return text;
  }
  const QString file = fileio::readableFileName(QDir::toNativeSeparators(path));
  if (error.kind == FileErrorKind::kNotARegularFile) {
    return text + u'\n' + file + QStringLiteral(": это не обычный файл (устройство или канал)");
  }
  return text + u'\n' + file +
         (error.systemError == 0 ? QString() : QStringLiteral(": ") + systemReasonText(error.systemError));
}

}  // namespace

QString bitmapErrorText(const bmp::LoadError& error, const QString& path) {
  switch (error.kind) {
    case bmp::LoadErrorKind::kCannotOpen:
    case bmp::LoadErrorKind::kNotARegularFile:
      // The old program's words, then why in the user's.
      if (error.systemError == 0) return QStringLiteral("Cannot open file ") + path;
      return QStringLiteral("Cannot open file ") + path + u'\n' + systemReasonText(error.systemError);
    case bmp::LoadErrorKind::kTruncated:
      return QStringLiteral("Stream read error");
    case bmp::LoadErrorKind::kInvalid:
      return QStringLiteral("Bitmap image is not valid");
  }
  return {};
}

namespace {

// ": " and the reason for the error, or nothing when the system gave no number.
QString because(int systemError) {
  if (systemError == 0) return {};
  return QStringLiteral(": ") + systemReasonText(systemError);
}

// «name», as a message names a file: a byte that is not UTF-8 as "\xNN".
QString quoted(const QString& path) {
  return QStringLiteral("«%1»").arg(fileio::readableFileName(path));
}

QString pictureFileText(const pctfile::FileError& error, const QString& path) {
  using pctfile::FileErrorKind;
  const QString why = because(error.systemError);
  const QString name = quoted(path);
  switch (error.kind) {
    case FileErrorKind::kCannotOpenForWrite:
    case FileErrorKind::kNoReader:
      return QStringLiteral("Не удаётся открыть файл %1 для записи").arg(name) + why;
    case FileErrorKind::kCannotWrite:
      return QStringLiteral("Не удаётся записать файл %1").arg(name) + why;
    case FileErrorKind::kNewContentKeptAside:
    case FileErrorKind::kOldContentLost:
      return writtenAsideText(error, QStringLiteral("файл %1").arg(name),
                              QStringLiteral("Новое содержимое сохранено"));
    case FileErrorKind::kCannotOpenForRead:
      return QStringLiteral("Не удаётся открыть файл %1").arg(name) + why;
    case FileErrorKind::kNotARegularFile:
      return QStringLiteral(
                 "Файл %1 не обычный файл (папка, устройство или канал): его нельзя прочитать "
                 "как изображение")
          .arg(name);
    case FileErrorKind::kWrongSize:
    case FileErrorKind::kCannotRead:
      return QStringLiteral("Не удаётся прочитать файл %1").arg(name) + why;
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

// `where`: "в файле «name»" or "в буфере обмена".
QString tooLargeText(std::int64_t detail, const QString& where) {
  const QSize size = exchange::detailSize(detail);
  return QStringLiteral(
             "Изображение %1 x %2 пикселей %3 слишком велико: читаются изображения не больше "
             "%4 миллионов пикселей; уменьшите или обрежьте его")
      .arg(QString::number(size.width()), QString::number(size.height()), where,
           QString::number(exchange::kMaxPicturePixels / 1'000'000));
}

QString pictureErrorText(const exchange::PictureError& error, const QString& path) {
  using exchange::ImageErrorKind;
  const QString name = quoted(path);
  switch (error.kind) {
    case ImageErrorKind::kNoImageKind:
      return QStringLiteral(
                 "Лист набора должен быть файлом .png или .bmp: имя %1 должно оканчиваться на "
                 ".png или .bmp")
          .arg(name);
    case ImageErrorKind::kNotPng:
      return QStringLiteral("Файл %1 не PNG: его первые байты не подпись PNG").arg(name);
    case ImageErrorKind::kUnknownFormat:
      return QStringLiteral(
                 "Формат файла %1 не распознан: это не изображение или изображение в формате, "
                 "которого редактор не знает")
          .arg(name);
    case ImageErrorKind::kPngDamaged:
    case ImageErrorKind::kDamaged:
      return QStringLiteral("Данные изображения в файле %1 повреждены или обрезаны").arg(name);
    case ImageErrorKind::kTooLarge:
      return tooLargeText(error.detail, QStringLiteral("в файле %1").arg(name));
    case ImageErrorKind::kWrongSheetSize: {
      const QSize size = exchange::detailSize(error.detail);
      return QStringLiteral(
                 "Лист %5 имеет размер %1 x %2 пикселей, а должен быть %3 x %4: по полосе 44 x 8 "
                 "на каждый из 66 режимов")
          .arg(size.width())
          .arg(size.height())
          .arg(exchange::kSheetSize.width())
          .arg(exchange::kSheetSize.height())
          .arg(name);
    }
    case ImageErrorKind::kSheetFileTooLarge:
      return QStringLiteral("Файл %1 размером %2 слишком велик для листа 44 x 528")
          .arg(name, bytesText(error.detail));
    case ImageErrorKind::kCannotEncode:
      return QStringLiteral("Не удаётся закодировать изображение для файла %1").arg(name) +
             encodeErrorText(error.detail);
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
      // Qt says "permission" for a read-only disk too: the number tells them apart.
      if (error.systemError != 0) {
        return QStringLiteral(": не удаётся создать файл блокировки") + because(error.systemError);
      }
      return QStringLiteral(": нет прав на создание файла блокировки");
    case RecoveryObstacle::kLock:
      return QStringLiteral(": не удаётся создать файл блокировки");
  }
  return {};
}

}  // namespace

QString systemReasonText(int systemError) {
  switch (systemError) {
    case 0:
      return {};
    case ENOENT:
      return QStringLiteral("такого файла или папки нет");
    case EACCES:
    case EPERM:
      return QStringLiteral("нет прав доступа");
    case EROFS:
      return QStringLiteral("диск доступен только для чтения");
    case ENOSPC:
      return QStringLiteral("на диске нет места");
    case EFBIG:
      return QStringLiteral("файл больше, чем позволяет система");
    case EISDIR:
      return QStringLiteral("это папка");
    case EBUSY:
      // On Windows, a file another program holds open.
      return QStringLiteral("файл занят другой программой: закройте его там и повторите");
    case EINVAL:
      // On Windows a device's name (NUL, CON, COM1) or one ending in a dot or a space; on
      // Linux a name a FAT or NTFS disk does not take.
      return QStringLiteral("такое имя файла недопустимо");
    case EMLINK:
    case ELOOP:
      return QStringLiteral("слишком много ссылок");
    default:
      return QStringLiteral("ошибка системы %1 (%2)")
          .arg(systemError)
          .arg(QString::fromLocal8Bit(std::strerror(systemError)));
  }
}

QString dropFolderText(const QString& path) {
  return QStringLiteral("Папку %1 перенести нельзя: перенесите один файл .pct или изображение")
      .arg(quoted(path));
}

QString imageErrorText(const exchange::ImageError& error, const QString& path) {
  if (const auto* file = std::get_if<pctfile::FileError>(&error)) {
    return pictureFileText(*file, path);
  }
  if (const auto* bitmap = std::get_if<bmp::LoadError>(&error)) {
    if (bitmap->kind == bmp::LoadErrorKind::kCannotOpen ||
        bitmap->kind == bmp::LoadErrorKind::kNotARegularFile) {
      return pictureFileText({pctfile::FileErrorKind::kCannotOpenForRead, bitmap->systemError},
                             path);
    }
    return QStringLiteral("Файл BMP %1 повреждён или обрезан: декодер редактора его не читает")
        .arg(quoted(path));
  }
  return pictureErrorText(std::get<exchange::PictureError>(error), path);
}

QString recoveryErrorText(const RecoveryError& error) {
  const QString text = QStringLiteral("Копия для восстановления не записана");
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

namespace {

// The rest of a recovery message, after the copy's name: why, then what follows.
QString afterCopyName(const RecoveryError& error, const char* then) {
  const QString why = error.kind == RecoveryErrorKind::kCannotWrite ? recoveryObstacleText(error)
                                                                    : because(error.systemError);
  return why + QStringLiteral(". ") + QString::fromUtf8(then);
}

}  // namespace

QString recoveryNotRemovedText(const RecoveryError& error, const QString& file) {
  return QStringLiteral("Не удалось удалить копию для восстановления %1")
             .arg(quoted(QDir::toNativeSeparators(file))) +
         because(error.systemError);
}

Message recoveryNotRemovedMessage(const RecoveryError& error, const QString& file) {
  return errorMessage(recoveryNotRemovedText(error, file) +
                      QStringLiteral(". При следующем запуске о ней спросят снова"));
}

Message recoveryNotTakenOverMessage(const RecoveryError& error, const QString& file) {
  const QString name = quoted(QDir::toNativeSeparators(file));
  if (error.kind == RecoveryErrorKind::kGone) {
    return errorMessage(
        QStringLiteral("Набор восстановлен, хотя его копию %1 тем временем удалил другой "
                       "редактор: новая копия будет записана")
            .arg(name));
  }
  return errorMessage(
      QStringLiteral("Набор восстановлен, но его копия %1 осталась на прежнем месте").arg(name) +
      afterCopyName(error, "При следующем запуске о ней спросят снова"));
}

Message damagedCopyNotKeptMessage(const RecoveryError& error, const QString& file) {
  return errorMessage(QStringLiteral("Не удалось отметить, что повреждённая копия %1 оставлена")
                          .arg(quoted(QDir::toNativeSeparators(file))) +
                      afterCopyName(error, "При следующем запуске о ней спросят снова"));
}

Message fontErrorMessage(const fonts::FontError& error, const QString& path) {
  using fonts::FontErrorKind;
  const QString file = fileio::readableFileName(QDir::toNativeSeparators(path));
  const QString why = because(error.systemError);
  switch (error.kind) {
    case FontErrorKind::kCannotOpen:
      return errorMessage(QStringLiteral("Не удаётся открыть файл шрифта «%1»").arg(file) + why);
    case FontErrorKind::kNotARegularFile:
      return errorMessage(
          QStringLiteral("Шрифт не читается из «%1»: это не обычный файл").arg(file));
    case FontErrorKind::kCannotRead:
      return errorMessage(QStringLiteral("Не удаётся прочитать файл шрифта «%1»").arg(file) + why);
    case FontErrorKind::kTooLarge:
      return errorMessage(
          QStringLiteral("Файл «%1» слишком велик для шрифта (%2): шрифты больше 64 МиБ не "
                         "открываются")
              .arg(file, bytesText(error.detail)));
    case FontErrorKind::kNotAFont:
      return errorMessage(
          QStringLiteral("Файл «%1» не является шрифтом, который можно прочитать (BDF, PCF, OTB, "
                         "FON, TTF, OTF), или обрезан")
              .arg(file));
    case FontErrorKind::kDamaged:
      return errorMessage(QStringLiteral("Файл шрифта «%1» повреждён или обрезан").arg(file));
    case FontErrorKind::kNoGlyphs:
      return errorMessage(QStringLiteral("В шрифте «%1» нет ни одного знака").arg(file));
    case FontErrorKind::kTooTall:
      return errorMessage(
          QStringLiteral("Шрифт «%1» не помещается в 8 строк матрицы: его высота — %2")
              .arg(file, russianCount(error.detail, "строка", "строки", "строк")));
    case FontErrorKind::kTooManyGlyphs:
      return errorMessage(
          QStringLiteral("В шрифте «%1» слишком много знаков (%2), такой шрифт не открывается")
              .arg(file)
              .arg(error.detail));
    case FontErrorKind::kFreeTypeFailed:
      return errorMessage(
          QStringLiteral("Шрифт «%1» не прочитан: библиотеке шрифтов не хватило памяти").arg(file));
  }
  return errorMessage(QStringLiteral("Шрифт «%1» не прочитан").arg(file));
}

Message keptFontFailedMessage(const fonts::FontError& error, const QString& name) {
  using fonts::FontErrorKind;
  const QString why = because(error.systemError);
  QString reason;
  switch (error.kind) {
    case FontErrorKind::kCannotOpen:
      reason = QStringLiteral("файл не открывается") + why;
      break;
    case FontErrorKind::kNotARegularFile:
      reason = QStringLiteral("это не обычный файл");
      break;
    case FontErrorKind::kCannotRead:
      reason = QStringLiteral("файл не читается") + why;
      break;
    case FontErrorKind::kTooLarge:
      reason = QStringLiteral("файл слишком велик для шрифта (%1)").arg(bytesText(error.detail));
      break;
    case FontErrorKind::kNotAFont:
      reason = QStringLiteral("файл не является шрифтом, который можно прочитать, или обрезан");
      break;
    case FontErrorKind::kDamaged:
      reason = QStringLiteral("файл повреждён или обрезан");
      break;
    case FontErrorKind::kNoGlyphs:
      reason = QStringLiteral("в нём нет ни одного знака");
      break;
    case FontErrorKind::kTooTall:
      reason = QStringLiteral("его высота — %1, больше 8 строк матрицы")
                   .arg(russianCount(error.detail, "строка", "строки", "строк"));
      break;
    case FontErrorKind::kTooManyGlyphs:
      reason = QStringLiteral("в нём слишком много знаков (%1)").arg(error.detail);
      break;
    case FontErrorKind::kFreeTypeFailed:
      reason = QStringLiteral("библиотеке шрифтов не хватило памяти");
      break;
  }
  return errorMessage(QStringLiteral("Шрифт «%1» не открыт: %2; выбран «Встроенный»")
                          .arg(QDir::toNativeSeparators(name), reason));
}

QString defaultSetSampleCaption(const QString& text) {
  return QStringLiteral("Например, «%1»:").arg(text);
}

QString missingCharactersText(const std::u32string& missing) {
  // A line the dialog shows whole: the first few named, the rest counted.
  constexpr std::size_t kNamed = 8;
  QStringList named;
  for (std::size_t i = 0; i < missing.size() && i < kNamed; ++i)
    named << QStringLiteral("«%1»").arg(QString::fromUcs4(&missing[i], 1));
  QString text = QStringLiteral("В шрифте нет: ") + named.join(QStringLiteral(", "));
  if (missing.size() > kNamed)
    text += QStringLiteral(" и ещё %1").arg(static_cast<qint64>(missing.size() - kNamed));
  return text;
}

QString textOverflowText(int columns) {
  return QStringLiteral("Текст шире матрицы на %1 и будет обрезан, как показано.")
      .arg(russianCount(columns, "столбец", "столбца", "столбцов"));
}

QString defaultSetOverflowText(int count, const QString& first) {
  return QStringLiteral("Шире матрицы и будут обрезаны: %1 из 66, например «%2».")
      .arg(russianCount(count, "текст", "текста", "текстов"), first);
}

Message setOpenedMessage(const model::Status<pctfile::FileError>& opened, const QString& path) {
  return {Severity::kNotice, opened ? kReadText : setFileErrorText(opened.error(), path)};
}

Message setSavedMessage(const model::Status<pctfile::FileError>& saved, const QString& path) {
  return {Severity::kNotice, saved ? kSavedText : setFileErrorText(saved.error(), path)};
}

Message bitmapImportedMessage(const bmp::LoadResult& imported, const QString& path) {
  if (!imported) return errorMessage(bitmapErrorText(imported.error(), path));
  return {Severity::kNotice, kImportedText};
}

Message pictureUnreadMessage(const exchange::ImageError& error, const QString& path) {
  return errorMessage(imageErrorText(error, path));
}

Message sheetExportedMessage(const exchange::Status& exported, const QString& path) {
  if (!exported) return errorMessage(imageErrorText(exported.error(), path));
  return {Severity::kNotice, kSheetExportedText};
}

Message sheetImportedMessage(const exchange::Status& imported, const QString& path) {
  if (!imported) return errorMessage(imageErrorText(imported.error(), path));
  return {Severity::kNotice, kSheetImportedText};
}

Message clipboardRefusedMessage(const exchange::ClipboardError& error) {
  switch (error.kind) {
    case exchange::ClipboardRefusal::kEmpty:
      return errorMessage(kClipboardEmptyText);
    case exchange::ClipboardRefusal::kTextNotAGrid:
      return errorMessage(kClipboardTextShapeText);
    case exchange::ClipboardRefusal::kTooLarge:  // in the picture dialog's words
      return errorMessage(tooLargeText(error.detail, QStringLiteral("в буфере обмена")));
  }
  return errorMessage(kClipboardEmptyText);
}

std::optional<Message> copyRefusedMessage(const CopySlotsError& error, model::SlotIndex target) {
  if (error.kind != CopySlotsRefusal::kPastLastSlot) return std::nullopt;
  return errorMessage(QStringLiteral("Не хватает режимов: выбрано %1, а от «%2» до конца списка "
                                     "только %3. Ничего не скопировано")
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

QString recoveryQuestion(const QDateTime& savedAt, const QString& sourceFile) {
  const QString time = savedAt.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
  if (sourceFile.isEmpty()) {
    return QStringLiteral("Найден несохранённый набор изображений от %1. Восстановить его?")
        .arg(time);
  }
  // A box cannot wrap a name without spaces: a long one keeps its start (the drive and the
  // first folders) and its end (the file's own name).
  constexpr qsizetype kLongestName = 100;
  QString name = fileio::readableFileName(QDir::toNativeSeparators(sourceFile));
  if (name.size() > kLongestName) {
    name = name.left(kLongestName / 2 - 1) + u'…' + name.right(kLongestName / 2);
  }
  return QStringLiteral("Найден несохранённый набор изображений от %1 (файл «%2»). Восстановить его?")
      .arg(time, name);
}

QString damagedRecoveryQuestion() {
  return QStringLiteral("Найдена повреждённая копия для восстановления. Удалить её?");
}

QString fileChangedQuestion(const QString& path) {
  return QStringLiteral(
             "Файл %1 изменён другой программой после того, как был открыт. Заменить его?")
      .arg(quoted(path));
}

QString unexpectedErrorText(const QString& detail) {
  const QString sentence = QStringLiteral("Действие прервано непредвиденной ошибкой.");
  if (detail.trimmed().isEmpty()) return sentence;
  return sentence + QStringLiteral(" Подробности: ") + detail.trimmed();
}

namespace {

QString fontNameErrorText(const fonts::FontNameError& error, const QString& name) {
  using fonts::FontNameErrorKind;
  switch (error.kind) {
    case FontNameErrorKind::kEmpty:
      return QStringLiteral("Введите имя шрифта.");
    case FontNameErrorKind::kSeparator:
    case FontNameErrorKind::kReservedCharacter: {
      const auto character = static_cast<char32_t>(error.detail);
      return QStringLiteral("Имя шрифта не может содержать знак «%1»: он недопустим в имени файла.")
          .arg(QString::fromUcs4(&character, 1));
    }
    case FontNameErrorKind::kDotDot:
      return QStringLiteral("Имя шрифта не может содержать «..».");
    case FontNameErrorKind::kControlCharacter:
    case FontNameErrorKind::kNotUtf8:
      return QStringLiteral("Имя шрифта не может содержать управляющие знаки.");
    case FontNameErrorKind::kBuiltInName:
      return QStringLiteral("Имя «%1» носит встроенный шрифт: выберите другое.").arg(name);
    case FontNameErrorKind::kTooLong:
      return QStringLiteral("Имя шрифта слишком длинное: %1 в UTF-8, можно не больше %2.")
          .arg(bytesText(error.detail))
          .arg(fonts::kMaxUserFontNameBytes);
  }
  return {};
}

}  // namespace

Message fontSavedMessage(const model::Status<FontSaveError>& saved, const QString& name,
                         const QString& folder) {
  if (saved) return {Severity::kNotice, QStringLiteral("Шрифт «%1» сохранён.").arg(name)};
  const FontSaveError& error = saved.error();
  switch (error.kind) {
    case FontSaveErrorKind::kBadName:
      return errorMessage(fontNameErrorText(error.badName, name));
    case FontSaveErrorKind::kExists:
      return errorMessage(QStringLiteral("Шрифт «%1» уже есть.").arg(name));
    case FontSaveErrorKind::kCannotMakeFolder:
      return errorMessage(QStringLiteral("Не удаётся создать папку шрифтов «%1»")
                              .arg(QDir::toNativeSeparators(folder)) +
                          because(error.systemError) + QLatin1Char('.'));
    case FontSaveErrorKind::kCannotWrite:
      return errorMessage(
          QStringLiteral("Шрифт «%1» не сохранён. ").arg(name) +
          pictureFileText(error.fileError,
                          QDir::toNativeSeparators(folder + QLatin1Char('/') + name +
                                                   QString::fromUtf8(fonts::kUserFontExtension))) +
          QLatin1Char('.'));
  }
  return {};
}

QString fontReplaceQuestion(const QString& name) {
  return QStringLiteral("Шрифт «%1» уже есть. Заменить его?").arg(name);
}

Message glyphCodeRefusedMessage(const QString& typed) {
  return errorMessage(QStringLiteral("«%1» — не знак и не код знака: введите один знак или его "
                                     "код, например U+0034 или 0x34")
                          .arg(typed));
}

}  // namespace editor
