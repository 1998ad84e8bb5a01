#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <optional>

#include "cli/result.hpp"
#include "import/bitmap.hpp"

// Picture files other than the image set: which kind a name asks for, reading one
// through Qt, and writing one safely.
namespace cli {

enum class ImageKind { kBmp, kPng };

// By the name's extension, case-insensitively: ".bmp" or ".png".
std::optional<ImageKind> imageKindOf(const QString& path);

// Reads a picture with Qt's reader for the given kind only, so a misnamed file fails
// rather than being read as something else.
Result<QImage> readQtImage(const QString& path, ImageKind kind);

// The pixels of `image` from `origin` to the right and down, handed over as the BMP
// decoder hands over a picture, so that bmp::ledStates applies the same black rule to
// both. A channel keeps its full precision for that rule: any non-zero value, 16-bit
// ones included, stays non-zero. Alpha plays no part, as in a bitmap.
bmp::Picture pictureFromImage(const QImage& image, QPoint origin = {});

// Writes through a file beside the target that replaces it only when complete.
Status saveImage(const QString& path, const QImage& image, ImageKind kind);

}  // namespace cli
