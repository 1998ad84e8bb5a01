#include "cli/picture_import.hpp"

#include "cli/command_line.hpp"
#include "cli/native_names.hpp"
#include "import/bitmap.hpp"

namespace cli {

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

Result<model::LedGrid> importPicture(const QString& path, ImageKind kind, const PixelRule& rule,
                                     PixelTally& tally) {
  if (kind == ImageKind::kPng) {
    Result<QImage> image = readPng(path, kPictureNoun);
    if (!image.ok()) return image.error();
    return gridFromImage(*image, {}, rule, tally);
  }
  const bmp::LoadResult loaded = bmp::loadBitmapFile(nativeName(path).toStdString());
  if (!loaded) return bitmapErrorText(loaded.error(), kPictureNoun);
  return gridFromPicture(*loaded, rule, tally);
}

}  // namespace cli
