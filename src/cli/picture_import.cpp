/*
 * Reads a picture file into an LED grid, a PNG by way of QImage and any other kind through the BMP
 * decoder; both ways share the caller's rule and tally.
 */
#include "cli/picture_import.hpp"

#include "cli/command_line.hpp"
#include "cli/error_texts.hpp"
#include "cli/native_names.hpp"
#include "import/bitmap.hpp"

namespace cli {

Result<model::LedGrid> importPicture(const QString& path, ImageKind kind, const PixelRule& rule,
                                     PixelTally& tally) {
  if (kind == ImageKind::kPng) {
    Result<QImage> image = readPng(path, kPictureNoun);
    if (!image.ok()) return image.error();
    // The {} is the origin (0, 0), the top-left corner.
    return gridFromImage(*image, {}, rule, tally);
  }
  const bmp::LoadResult loaded = bmp::loadBitmapFile(nativeName(path).toStdString());
  if (!loaded) return bitmapErrorText(loaded.error(), kPictureNoun);
  return gridFromPicture(*loaded, rule, tally);
}

}  // namespace cli
