#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

#include "exchange/errors.hpp"

// Picture files other than the image set: which kind a name asks for, reading pictures
// through Qt's readers, and writing a picture safely. Names are the system's bytes.
namespace exchange {

enum class ImageKind { kBmp, kPng };

// By the name's extension, case-insensitively: ".bmp" or ".png"; nothing for any other.
std::optional<ImageKind> imageKindOf(const QString& path);

// Room for a screenshot of an 8K screen. Qt's reader refuses less than that for some
// formats without saying why, so the limit is raised to what this many pixels take.
inline constexpr long long kMaxPicturePixels = 32LL * 1024 * 1024;

// Whether a picture of this size can be used. Asked before any pixel is decoded.
using SizeCheck = std::function<Status(QSize)>;
Status checkPictureSize(QSize size);

// Reads a PNG, and only a PNG: a file of another kind is refused, not decoded as what
// it is.
Result<QImage> readPng(const QByteArray& path, const SizeCheck& check = checkPictureSize);

// Reads any picture a Qt image reader knows, by its content (PNG, JPEG, GIF, BMP, SVG
// where the plugin is installed, ...).
Result<QImage> readPicture(const QByteArray& path, const SizeCheck& check = checkPictureSize);
// Its size from the header alone; nothing when no reader knows the file.
std::optional<QSize> pictureSize(const QByteArray& path);

// Encodes the picture, then writes it through the file library's safe write, so a
// failed write never replaces a good file.
Status saveImage(const QByteArray& path, const QImage& image, ImageKind kind);

}  // namespace exchange
