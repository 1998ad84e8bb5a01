/*
 * Turns the error values of the set file, font and picture code into the words pct prints; the
 * name of the file is left for the caller to add. A picture's error may be one of three types, so
 * imageErrorText() finds out which it holds and hands it to the function for that type. The BMP
 * decoder's errors about opening a file go on through fileErrorText(), so they read like those of
 * any other file. Nothing is stored or printed here.
 */
#include "cli/error_texts.hpp"

#include <QFile>
#include <QImageWriter>
#include <cerrno>

#include "cli/process.hpp"
#include "exchange/image_files.hpp"
#include "exchange/sheet.hpp"
#include "file/image_set_file.hpp"
#include "fileio/file_names.hpp"

namespace cli {
namespace {

// ": " and the system's words for the error, or nothing when it gave no number.
QString because(int systemError) {
  // Without this test a missing number would be worded as the system's text for error 0, which
  // speaks of success.
  if (systemError == 0) return {};
  return QStringLiteral(": ") + systemErrorText(systemError);
}

}  // namespace

// The noun in `what` is set after "cannot read" as well as after "so it cannot be", so it has to
// be a phrase that reads well in both, article included.
QString fileErrorText(const pctfile::FileError& error, const QString& what) {
  using pctfile::FileErrorKind;
  // Worked out once for all kinds, but added only where the system's reason says more than the
  // text itself.
  const QString why = because(error.systemError);
  switch (error.kind) {
    case FileErrorKind::kCannotOpenForWrite:
      return QStringLiteral("cannot open the file for writing") + why;
    case FileErrorKind::kNoReader:
      return QStringLiteral(
          "cannot open the file for writing: no process is reading from the FIFO");
    case FileErrorKind::kCannotWrite:
      return QStringLiteral("cannot write %1").arg(what) + why;
    // This kind names the kept copy without testing for it, so an error of this kind has to carry
    // its path.
    case FileErrorKind::kNewContentKeptAside:
      return QStringLiteral("cannot write %1 in place").arg(what) + why +
             QStringLiteral("; the file still holds its old content, and the new content is in %1")
                 .arg(fileio::fileNameFromBytes(error.keptCopy));
    // Here the kept copy may be missing, and then the text ends after the damage. The braces are
    // needed because a later case label may not jump past the initialised `text`.
    case FileErrorKind::kOldContentLost: {
      const QString text = QStringLiteral("cannot write %1 in place").arg(what) + why +
                           QStringLiteral(
                               "; its old content could not be put back, so the file "
                               "may be damaged");
      if (error.keptCopy.isEmpty()) return text;
      return text +
             QStringLiteral("; the new content is in %1").arg(fileio::fileNameFromBytes(error.keptCopy));
    }
    case FileErrorKind::kCannotOpenForRead:
      return QStringLiteral("cannot open %1").arg(what) + why;
    case FileErrorKind::kNotARegularFile:
      return QStringLiteral("not a regular file, so it cannot be %1").arg(what);
    // For this kind detail is the file's actual size in bytes.
    case FileErrorKind::kWrongSize:
      return QStringLiteral("wrong size for an image set file: %1 bytes instead of %2")
          .arg(error.detail)
          .arg(pctfile::kImageSetFileSize);
    case FileErrorKind::kCannotRead:
      return QStringLiteral("cannot read %1").arg(what) + why;
  }
  // The switch has no default, so a compiler can warn when a new kind has no case. Only a value
  // outside the enumeration gets here.
  return {};
}

// mayBeAName tells that the user's argument could be a font's name as well as a path.
QString fontErrorText(const fonts::FontError& error, bool mayBeAName) {
  using fonts::FontErrorKind;
  const QString why = because(error.systemError);
  switch (error.kind) {
    case FontErrorKind::kCannotOpen:
      // Only "no such file" leaves open that a name was meant. With any other error, such as a
      // refused permission, something is there under that path, so the system's reason is given
      // instead.
      if (mayBeAName && error.systemError == ENOENT) {
        return QStringLiteral(
            "no such font file, and no font of that name (pct fonts lists "
            "the names)");
      }
      return QStringLiteral("cannot open the font") + why;
    case FontErrorKind::kNotARegularFile:
      return QStringLiteral("not a regular file, so it cannot be a font");
    case FontErrorKind::kCannotRead:
      return QStringLiteral("cannot read the font") + why;
    // The meaning of detail depends on the kind: bytes here, the height in LEDs for kTooTall, and
    // the number of glyphs for kTooManyGlyphs. The limit is written out in the text, so it has to
    // be changed along with the real one.
    case FontErrorKind::kTooLarge:
      return QStringLiteral("%1 bytes is too large for a font; the limit is 64 MiB")
          .arg(error.detail);
    case FontErrorKind::kNotAFont:
      return QStringLiteral(
          "not a font FreeType reads (BDF, PCF, OTB, FON, TTF, OTF), or cut "
          "short");
    case FontErrorKind::kDamaged:
      return QStringLiteral("the font is damaged or cut short");
    case FontErrorKind::kNoGlyphs:
      return QStringLiteral("the font has no glyphs");
    case FontErrorKind::kTooTall:
      return QStringLiteral("a bitmap font %1 LEDs high does not fit the matrix's 8 rows")
          .arg(error.detail);
    case FontErrorKind::kTooManyGlyphs:
      return QStringLiteral("the font has too many glyphs (%1)").arg(error.detail);
    case FontErrorKind::kFreeTypeFailed:
      return QStringLiteral("FreeType could not read the font: out of memory");
  }
  // Unlike the other functions here, this one ends in a general sentence, so its text is never
  // empty.
  return QStringLiteral("cannot use the font");
}

QString bitmapErrorText(const bmp::LoadError& error, const QString& what) {
  switch (error.kind) {
    // Said as for any other file pct cannot open.
    case bmp::LoadErrorKind::kCannotOpen:
      // The system's error number is carried over, so its reason still appears at the end of the
      // text.
      return fileErrorText({pctfile::FileErrorKind::kCannotOpenForRead, error.systemError}, what);
    case bmp::LoadErrorKind::kNotARegularFile:
      // No error number is given, and the text for this kind does not use one.
      return fileErrorText({pctfile::FileErrorKind::kNotARegularFile}, what);
    case bmp::LoadErrorKind::kTruncated:
      return QStringLiteral("the BMP file is cut short: it ends inside its headers");
    case bmp::LoadErrorKind::kInvalid:
      return QStringLiteral("not a BMP picture the editor's decoder can read");
  }
  return {};
}

namespace {

// Qt's words for QImageWriter's errors.
QString encodeErrorText(std::int64_t writerError) {
  // The number comes from the general detail field. QImageWriter's error values are plain
  // enumerators that convert to integers, so they can be matched without a cast.
  switch (writerError) {
    case QImageWriter::DeviceError:
      return QStringLiteral("Device not writable");
    case QImageWriter::UnsupportedFormatError:
      return QStringLiteral("Unsupported image format");
    case QImageWriter::InvalidImageError:
      return QStringLiteral("Image is empty");
    default:
      return QStringLiteral("Unknown error");
  }
}

QString pictureErrorText(const exchange::PictureError& error) {
  using exchange::ImageErrorKind;
  switch (error.kind) {
    case ImageErrorKind::kNoImageKind:
      return QStringLiteral("the name must end in .png or .bmp");
    case ImageErrorKind::kNotPng:
      return QStringLiteral("not a PNG file (its first bytes are not a PNG signature)");
    case ImageErrorKind::kUnknownFormat:
      return QStringLiteral("not a picture any of Qt's image readers knows");
    case ImageErrorKind::kPngDamaged:
      return QStringLiteral("the PNG data is damaged or cut short");
    case ImageErrorKind::kDamaged:
      return QStringLiteral("the picture cannot be decoded: its data is damaged or cut short");
    case ImageErrorKind::kTooLarge: {
      // For this kind detail holds a width and a height in one number, and detailSize() takes them
      // apart again. The limit in the text is a total number of pixels, not a longest side.
      const QSize size = exchange::detailSize(error.detail);
      return QStringLiteral(
                 "%1 x %2 pixels is larger than the %3 pixels pct reads")
          .arg(size.width())
          .arg(size.height())
          .arg(exchange::kMaxPicturePixels);
    }
    case ImageErrorKind::kWrongSheetSize: {
      const QSize size = exchange::detailSize(error.detail);
      return QStringLiteral(
                 "the sheet is %1 x %2 pixels; it must be %3 x %4, one 44 x 8 band per slot")
          .arg(size.width())
          .arg(size.height())
          .arg(exchange::kSheetSize.width())
          .arg(exchange::kSheetSize.height());
    }
    // Here detail is the file's size in bytes, unlike the case above, where it is the picture's
    // size in pixels.
    case ImageErrorKind::kSheetFileTooLarge:
      return QStringLiteral("%1 bytes is far too large for a 44 x 528 sheet").arg(error.detail);
    case ImageErrorKind::kCannotEncode:
      return encodeErrorText(error.detail);
  }
  return {};
}

}  // namespace

QString imageErrorText(const exchange::ImageError& error, const QString& what) {
  if (const auto* file = std::get_if<pctfile::FileError>(&error)) return fileErrorText(*file, what);
  if (const auto* bitmap = std::get_if<bmp::LoadError>(&error)) {
    return bitmapErrorText(*bitmap, what);
  }
  // std::get throws when the variant holds another type. That cannot happen while the two types
  // tested above and this one are all there are, so a fourth type would need its own branch before
  // this line.
  return pictureErrorText(std::get<exchange::PictureError>(error));
}

std::optional<QString> darkPixelsWarning(const exchange::PixelTally& tally) {
  // An empty result is the normal case and means there is nothing to warn about.
  if (!exchange::litNothingThoughDark(tally)) return std::nullopt;
  // The suggested threshold is the same mid-grey that the text measures against, so the number
  // shown fits the pixels it speaks of.
  return QStringLiteral(
             "no LED is lit, yet %1 of its %2 pixels are darker than mid-grey; only pure black "
             "lights an LED unless you give --threshold, for example --threshold %3")
      .arg(tally.dark)
      .arg(tally.seen)
      .arg(exchange::kMidGrey);
}

}  // namespace cli
