#pragma once

#include <QSize>
#include <cstdint>
#include <variant>

#include "file/file_access.hpp"
#include "import/errors.hpp"
#include "model/result.hpp"

namespace exchange {

enum class ImageErrorKind {
  kNoImageKind,        // the name ends in neither .png nor .bmp, so no format is chosen
  kNotPng,             // a PNG was asked for and the signature is not one
  kUnknownFormat,      // no image reader of Qt knows the file
  kPngDamaged,         // the PNG reader could not decode the data
  kDamaged,            // another reader knows the format but could not decode the data
  kTooLarge,           // detail: the picture's size (sizeDetail), more pixels than read
  kWrongSheetSize,     // detail: the picture's size (sizeDetail), not the 44 x 528 of a sheet
  kSheetFileTooLarge,  // detail: the file's bytes, far more than a sheet takes
  kCannotEncode,       // detail: Qt's QImageWriter::ImageWriterError
};

using PictureError = model::Error<ImageErrorKind>;

// What went wrong with a picture file: the file could not be opened, read or written, the
// editor's BMP decoder refused it, or the picture itself is unusable. No words of ours:
// the front ends choose them.
using ImageError = std::variant<pctfile::FileError, bmp::LoadError, PictureError>;

// A picture's size as one error detail: the width in the high 32 bits, the height in the
// low ones (both are below 2^31).
constexpr std::int64_t sizeDetail(QSize size) {
  return (static_cast<std::int64_t>(size.width()) << 32) |
         static_cast<std::uint32_t>(size.height());
}
constexpr QSize detailSize(std::int64_t detail) {
  return {static_cast<int>(detail >> 32), static_cast<int>(detail & 0xFFFFFFFF)};
}

template <typename T>
using Result = model::Result<T, ImageError>;
using Status = model::Status<ImageError>;

}  // namespace exchange
