#include "file/image_set_file.hpp"

namespace pctfile {

WriteResult writeImageSetFile(const QByteArray& path,
                              const std::function<model::ImageSet()>& content) {
  return writeFileSafely(path, [&] {
    const model::ImageSet bytes = model::encodeForDisk(content());
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), kImageSetFileSize);
  });
}

ReadResult readImageSetFile(const QByteArray& path) {
  auto opened = openRegularFile(path);
  if (!opened) return opened.error();
  QFile& file = **opened;
  const qint64 size = file.size();
  if (size != kImageSetFileSize) return FileError{FileErrorKind::kWrongSize, size, {}};
  model::ImageSet raw;
  const qint64 got = file.read(reinterpret_cast<char*>(raw.data()), kImageSetFileSize);
  if (got < 0) return FileError{FileErrorKind::kCannotRead, 0, file.errorString()};
  // The file shrank since its size was taken.
  if (got != kImageSetFileSize) return FileError{FileErrorKind::kWrongSize, got, {}};
  return model::decodeFromDisk(raw);
}

}  // namespace pctfile
