/*
 * Moves an image set between memory and disk, encoding it inside the callback given to
 * writeFileSafely and decoding it only after a complete read.
 */
#include "file/image_set_file.hpp"

#include <span>

namespace pctfile {

WriteResult writeImageSetFile(const QByteArray& path,
                              const std::function<model::ImageSet()>& content) {
  return writeFileSafely(path, [&] {
    const model::ImageSet bytes = model::encodeForDisk(content());
    // The QByteArray copies the bytes, as the local set ends with the lambda.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), kImageSetFileSize);
  });
}

ReadResult readImageSetFile(const QByteArray& path) {
  auto opened = openForReading(path);
  if (!opened) return opened.error();
  fileio::RegularFile& file = *opened;
  const auto size = static_cast<std::int64_t>(file.size());
  // Checked before reading, since a read into a buffer of exactly the set's size would not notice
  // a longer file.
  if (size != kImageSetFileSize) return FileError{FileErrorKind::kWrongSize, 0, size};
  model::ImageSet raw;
  const auto got = file.readAt(0, std::span(raw));
  if (!got) return FileError{FileErrorKind::kCannotRead, got.error().systemError};
  // The file shrank since its size was taken.
  if (*got != raw.size()) {
    return FileError{FileErrorKind::kWrongSize, 0, static_cast<std::int64_t>(*got)};
  }
  return model::decodeFromDisk(raw);
}

}  // namespace pctfile
