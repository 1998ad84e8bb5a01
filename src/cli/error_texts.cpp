#include "cli/error_texts.hpp"

#include <cstring>

#include "file/image_set_file.hpp"

namespace cli {
namespace {

// ": " and the system's words for the error, or nothing when it gave no number.
QString because(int systemError) {
  if (systemError == 0) return {};
  return QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(systemError));
}

}  // namespace

QString fileErrorText(const pctfile::FileError& error, const QString& what) {
  using pctfile::FileErrorKind;
  const QString why = because(error.systemError);
  switch (error.kind) {
    case FileErrorKind::kCannotOpenForWrite:
      return QStringLiteral("cannot open the file for writing") + why;
    case FileErrorKind::kNoReader:
      return QStringLiteral(
          "cannot open the file for writing: no process is reading from the FIFO");
    case FileErrorKind::kCannotWrite:
      return QStringLiteral("cannot write %1").arg(what) + why;
    case FileErrorKind::kCannotOpenForRead:
      return QStringLiteral("cannot open %1").arg(what) + why;
    case FileErrorKind::kNotARegularFile:
      return QStringLiteral("not a regular file, so it cannot be %1").arg(what);
    case FileErrorKind::kWrongSize:
      return QStringLiteral("wrong size for an image set file: %1 bytes instead of %2")
          .arg(error.detail)
          .arg(pctfile::kImageSetFileSize);
    case FileErrorKind::kCannotRead:
      return QStringLiteral("cannot read %1").arg(what) + why;
  }
  return {};
}

QString bitmapErrorText(const bmp::LoadError& error, const QString& what) {
  switch (error.kind) {
    // Said as for any other file pct cannot open.
    case bmp::LoadErrorKind::kCannotOpen:
      return fileErrorText({pctfile::FileErrorKind::kCannotOpenForRead, error.systemError}, what);
    case bmp::LoadErrorKind::kNotARegularFile:
      return fileErrorText({pctfile::FileErrorKind::kNotARegularFile}, what);
    case bmp::LoadErrorKind::kTruncated:
      return QStringLiteral("the BMP file is cut short: it ends inside its headers");
    case bmp::LoadErrorKind::kInvalid:
      return QStringLiteral("not a BMP picture the editor's decoder can read");
  }
  return {};
}

}  // namespace cli
