#include "file/image_set_file.hpp"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace pctfile {

WriteResult writeImageSetFile(const QString& path,
                              const std::function<model::ImageSet()>& content) {
  // QSaveFile refuses a target that exists and may not be written, as the user
  // expects of a write-protected file, although replacing it by rename would work.
  QSaveFile file(path);
  // In a folder where no file can be added beside the target, a writable target is
  // written in place: the save still works, and a failure is still reported.
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly)) {
    return FileError{FileErrorKind::kCannotOpenForWrite, 0, file.errorString()};
  }
  const model::ImageSet bytes = model::encodeForDisk(content());
  if (file.write(reinterpret_cast<const char*>(bytes.data()), kImageSetFileSize) !=
          kImageSetFileSize ||
      !file.commit()) {
    return FileError{FileErrorKind::kCannotWrite, 0, file.errorString()};
  }
  return model::Done{};
}

ReadResult readImageSetFile(const QString& path) {
  QFile file(path);
  if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
    return FileError{FileErrorKind::kCannotOpenForRead, 0, file.errorString()};
  }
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
