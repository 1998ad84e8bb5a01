/*
 * Reads PNG files and writes BMP or PNG files, turning each failure into a text without the file's
 * name. A read checks the signature, then the size in the header, and only then decodes the
 * pixels, so a picture that is refused costs no decoding. A write encodes into memory first and
 * touches the file only when that has worked.
 */
#include "cli/image_files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <cstdio>

#include "cli/command_line.hpp"
#include "cli/error_texts.hpp"
#include "cli/native_names.hpp"
#include "file/file_access.hpp"

namespace cli {
namespace {

const char* formatName(ImageKind kind) { return kind == ImageKind::kBmp ? "bmp" : "png"; }

const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

// 8 bytes a pixel: a 16-bit PNG with alpha, the largest a PNG decodes to.
constexpr int kAllocationLimitMiB = static_cast<int>(kMaxPicturePixels * 8 / (1024 * 1024));

// libpng prints its own "libpng error: ..." on standard error before Qt hears of it;
// pct's one line says the same. Standard error goes nowhere while a PNG is decoded.
class QuietStandardError {
 public:
  // The duplicate keeps the real standard error reachable for the destructor. Flushing before the
  // switch sends text already buffered to where it was meant to go.
  QuietStandardError() : saved_(::dup(STDERR_FILENO)) {
    std::fflush(stderr);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
      ::dup2(null, STDERR_FILENO);
      ::close(null);
    }
  }
  // A copy would restore and close the same saved descriptor a second time.
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;
  ~QuietStandardError() {
    if (saved_ < 0) return;
    // Whatever was buffered meanwhile must go to /dev/null before the real descriptor is back.
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }

 private:
  int saved_;
};

}  // namespace

Result<ImageKind> imageKindOf(const QString& path) {
  if (path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) return ImageKind::kBmp;
  if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) return ImageKind::kPng;
  return QStringLiteral("\"%1\" does not end in .bmp or .png").arg(path);
}

Status checkPictureSize(QSize size) {
  // Multiplied as long long, since 65536 x 65536 would overflow an int. 7680 x 4320 is 33177600,
  // within the limit of 33554432.
  if (static_cast<long long>(size.width()) * size.height() <= kMaxPicturePixels) {
    return model::Done{};
  }
  return QStringLiteral(
             "%1 x %2 pixels is larger than the %3 pixels pct reads; only the "
             "top-left 44 x 8 is used, so crop it")
      .arg(size.width())
      .arg(size.height())
      .arg(kMaxPicturePixels);
}

Result<QImage> readPng(const QString& path, const QString& what, const SizeCheck& check) {
  auto opened = pctfile::openRegularFile(nativeName(path));
  if (!opened) return fileErrorText(opened.error(), what);
  QFile& file = **opened;
  // peek leaves the read position at the start, where the decoder needs it. A file shorter than
  // the signature fails this comparison too.
  if (file.peek(kPngSignature.size()) != kPngSignature) {
    return QStringLiteral("not a PNG file (its first bytes are not a PNG signature)");
  }
  // The limit holds for the whole process and is 256 MiB here: 32 x 1024 x 1024 pixels of 8 bytes.
  QImageReader::setAllocationLimit(kAllocationLimitMiB);
  QImageReader reader(&file, "png");
  reader.setAutoDetectImageFormat(false);
  QImage image;
  {
    // The scope ends the silence before any message is printed, also when the size check returns
    // early.
    QuietStandardError quiet;
    const QSize size = reader.size();  // from the header alone
    if (size.isValid()) {
      if (const Status usable = check(size); !usable) return usable.error();
      image = reader.read();
    }
  }
  if (!image.isNull()) return image;
  // A device that failed while reading is told apart from a file whose contents are bad.
  if (file.error() != QFileDevice::NoError) {
    return fileErrorText({pctfile::FileErrorKind::kCannotRead}, what) + QStringLiteral(": ") +
           file.errorString();
  }
  return QStringLiteral("the PNG data is damaged or cut short");
}

Status saveImage(const QString& path, const QImage& image, ImageKind kind, const QString& what) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, formatName(kind));
  if (!writer.write(image)) return writer.errorString();
  const auto written = pctfile::writeFileSafely(nativeName(path), [&] { return buffer.data(); });
  if (!written) return fileErrorText(written.error(), what);
  return model::Done{};
}

}  // namespace cli
