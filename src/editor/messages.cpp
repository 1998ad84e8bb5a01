#include "editor/messages.hpp"

#include <QDateTime>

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

}  // namespace

QString fileErrorText(const pctfile::FileError& error) {
  using pctfile::FileErrorKind;
  switch (error.kind) {
    case FileErrorKind::kCannotOpenForWrite:
    case FileErrorKind::kNoReader:
      return QStringLiteral("не удаётся открыть файл для записи!");
    case FileErrorKind::kCannotWrite:
      return QStringLiteral("не удаётся записать файл изображений!");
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

QString recoveryErrorText(const RecoveryError& error) {
  const QString text = QStringLiteral("копия для восстановления не записана");
  return error.reason.isEmpty() ? text : text + QStringLiteral(": ") + error.reason;
}

QString recoveryQuestion(const QDateTime& savedAt) {
  return QStringLiteral("Найден несохранённый набор изображений от %1. Восстановить его?")
      .arg(savedAt.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
}

}  // namespace editor
