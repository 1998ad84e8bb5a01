/*
 * Reads and writes picture files through Qt. Both readers open the file, set up a QImageReader and
 * hand it to one shared decoding step, which checks the header's size, if there is one, before any
 * pixel is decoded. Saving encodes in memory first, then passes the bytes to the file library's
 * safe write. Failures come back as an ImageError, holding either the file library's error or a
 * PictureError.
 */
#include "exchange/image_files.hpp"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <cstdio>

#include "exchange/quiet_standard_error.hpp"

namespace exchange {
namespace {

const char* formatName(ImageKind kind) { return kind == ImageKind::kBmp ? "bmp" : "png"; }

const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

// 8 bytes a pixel: a 16-bit PNG with alpha, the largest a picture decodes to.
constexpr int kAllocationLimitMiB = static_cast<int>(kMaxPicturePixels * 8 / (1024 * 1024));


// `unknown` when no reader takes the file, `unreadable` when its data fails to decode.
Result<QImage> decode(QFile& file, QImageReader& reader, const SizeCheck& check,
                      ImageErrorKind unknown, ImageErrorKind unreadable) {
  // Qt keeps one limit for the whole process: 32 x 1024 x 1024 pixels of 8 bytes make 256 MiB.
  QImageReader::setAllocationLimit(kAllocationLimitMiB);
  QImage image;
  {
    // Lives only as long as this block, so standard error is back before the result is sorted out.
    QuietStandardError quiet;
    const QSize size = reader.size();  // from the header alone
    if (size.isValid()) {
      if (const Status usable = check(size); !usable) return usable.error();
      image = reader.read();
    } else if (!reader.canRead()) {
      return ImageError{PictureError{.kind = unknown}};
    } else {
      // The format is known but its header gives no size, so the check has to wait until the
      // pixels are decoded.
      image = reader.read();
      if (!image.isNull()) {
        if (const Status usable = check(image.size()); !usable) return usable.error();
      }
    }
  }
  if (!image.isNull()) return image;
  // Qt keeps no system error number for a failed read.
  if (file.error() != QFileDevice::NoError) {
    return ImageError{pctfile::FileError{pctfile::FileErrorKind::kCannotRead}};
  }
  return ImageError{PictureError{.kind = unreadable}};
}

}  // namespace

std::optional<ImageKind> imageKindOf(const QString& path) {
  if (path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) return ImageKind::kBmp;
  if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) return ImageKind::kPng;
  return std::nullopt;
}

Status checkPictureSize(QSize size) {
  // Widened before multiplying, since a header's width times height can overflow an int. 8192 x
  // 4096 is exactly the limit and passes.
  if (static_cast<long long>(size.width()) * size.height() <= kMaxPicturePixels) {
    return model::Done{};
  }
  return ImageError{PictureError{.kind = ImageErrorKind::kTooLarge, .detail = sizeDetail(size)}};
}

Result<QImage> readPng(const QByteArray& path, const SizeCheck& check) {
  auto opened = pctfile::openRegularFile(path);
  if (!opened) return ImageError{opened.error()};
  QFile& file = **opened;
  // Peeking leaves the bytes in place for the reader; a file shorter than the signature compares
  // unequal too.
  if (file.peek(kPngSignature.size()) != kPngSignature) {
    return ImageError{PictureError{.kind = ImageErrorKind::kNotPng}};
  }
  QImageReader reader(&file, "png");
  reader.setAutoDetectImageFormat(false);
  // libpng's reasons are for programmers; "damaged or cut short" covers them.
  return decode(file, reader, check, ImageErrorKind::kPngDamaged, ImageErrorKind::kPngDamaged);
}

Result<QImage> readPicture(const QByteArray& path, const SizeCheck& check) {
  auto opened = pctfile::openRegularFile(path);
  if (!opened) return ImageError{opened.error()};
  QFile& file = **opened;
  QImageReader reader(&file);
  // A photo's orientation tag turns it as a viewer shows it.
  reader.setAutoTransform(true);
  return decode(file, reader, check, ImageErrorKind::kUnknownFormat, ImageErrorKind::kDamaged);
}

// Also gives nothing when the file cannot be opened, or when its format reports no size without
// decoding.
std::optional<QSize> pictureSize(const QByteArray& path) {
  auto opened = pctfile::openRegularFile(path);
  if (!opened) return std::nullopt;
  QImageReader reader(opened->get());
  reader.setAutoTransform(true);
  QuietStandardError quiet;
  if (!reader.canRead()) return std::nullopt;
  const QSize size = reader.size();
  if (!size.isValid()) return std::nullopt;
  return size;
}

Status saveImage(const QByteArray& path, const QImage& image, ImageKind kind) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, formatName(kind));
  // Encoding goes to memory, so a failure here leaves the file at `path` untouched.
  if (!writer.write(image)) {
    return ImageError{
        PictureError{.kind = ImageErrorKind::kCannotEncode, .detail = writer.error()}};
  }
  const auto written = pctfile::writeFileSafely(path, [&] { return buffer.data(); });
  if (!written) return ImageError{written.error()};
  return model::Done{};
}

}  // namespace exchange
