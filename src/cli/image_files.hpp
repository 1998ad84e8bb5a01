#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

#include "cli/result.hpp"

// Picture files other than the image set: which kind a name asks for, reading a PNG
// through Qt, and writing a picture safely.
namespace cli {

enum class ImageKind { kBmp, kPng };

// By the name's extension, case-insensitively: ".bmp" or ".png". Any other name is the
// error, a usage error's text.
Result<ImageKind> imageKindOf(const QString& path);

// Room for a screenshot of an 8K screen. Qt's reader refuses less than that for some
// formats without saying why, so pct raises its limit to what this many pixels take.
inline constexpr long long kMaxPicturePixels = 32LL * 1024 * 1024;

// Whether a picture of this size can be used; the error says why not. Asked before any
// pixel is decoded.
using SizeCheck = std::function<Status(QSize)>;
Status checkPictureSize(QSize size);

// Reads a PNG, and only a PNG: a file of another kind is refused, not decoded as what
// it is. The error says what is wrong without the file's name; `what` names the file
// in it ("the sheet").
Result<QImage> readPng(const QString& path, const QString& what,
                       const SizeCheck& check = checkPictureSize);

// Encodes the picture, then writes it through the file library's safe write, so a
// failed write never replaces a good file. The error names no file.
Status saveImage(const QString& path, const QImage& image, ImageKind kind, const QString& what);

}  // namespace cli
