#pragma once

#include <QImage>
#include <QString>

#include "cli/result.hpp"
#include "exchange/image_files.hpp"

// Picture files as pct's commands name them: the kind a name asks for, and writing a
// picture safely, with pct's words for what went wrong.
namespace cli {

using exchange::ImageKind;

// By the name's extension, case-insensitively: ".bmp" or ".png". Any other name is the
// error, a usage error's text.
Result<ImageKind> imageKindOf(const QString& path);

// Encodes the picture, then writes it through the file library's safe write, so a
// failed write never replaces a good file. The error names no file.
Status saveImage(const QString& path, const QImage& image, ImageKind kind, const QString& what);

}  // namespace cli
