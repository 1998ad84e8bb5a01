#pragma once

#include <QSize>
#include <QString>
#include <cstdint>

#include "file/file_access.hpp"
#include "import/errors.hpp"
#include "model/result.hpp"

namespace exchange {

enum class ImageErrorKind {
  kFile,               // `file` says what; `reason` may hold Qt's words for a read error
  kBitmap,             // the editor's BMP decoder refused it: `bitmap`
  kNotPng,             // a PNG was asked for and the signature is not one
  kUnknownFormat,      // no image reader of Qt knows the file
  kDamaged,            // the reader knows the format but could not decode the data
  kTooLarge,           // `size` is more pixels than the editor and pct read
  kWrongSheetSize,     // `size` is not the 44 x 528 of a sheet
  kSheetFileTooLarge,  // `bytes` is far more than a sheet takes
  kCannotEncode,       // the writer refused: `reason` holds Qt's words
};

// What went wrong with a picture file. No words of ours: the front ends choose them.
struct ImageError {
  ImageErrorKind kind{};
  pctfile::FileError file{};
  bmp::LoadError bitmap{};
  QSize size{};
  std::int64_t bytes = 0;
  QString reason{};  // Qt's own phrase, where Qt gave one
};

template <typename T>
using Result = model::Result<T, ImageError>;
using Status = model::Status<ImageError>;

}  // namespace exchange
