#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

#include "model/image_set.hpp"
#include "model/result.hpp"

// The image set file: an ImageSet, with its two option bytes, written and read whole as
// 23234 bytes, each lit LED as 0xFF. It knows nothing of the editor's state.
namespace pctfile {

inline constexpr qint64 kImageSetFileSize = static_cast<qint64>(model::kImageSetSize);

enum class FileErrorKind {
  kCannotOpenForWrite,  // the target cannot be created or written; nothing was written
  kCannotWrite,         // a write or the final replace failed
  kCannotOpenForRead,   // missing, unreadable, or not a file
  kWrongSize,           // `size` holds the size found
  kCannotRead,          // an I/O error while reading
};

struct FileError {
  FileErrorKind kind;
  qint64 size = 0;  // kWrongSize only
  QString reason;   // the system's own words, where it gave any
};

using WriteResult = model::Status<FileError>;
using ReadResult = model::Result<model::ImageSet, FileError>;

// Writes the set with every non-zero byte as 0xFF. The new content goes to a file
// beside the target and replaces it only when complete, so a failed write leaves the
// old file as it was (unless the folder takes no new file: then the target is written
// in place). `content` is asked for only once the target is open, so a caller can
// change its state knowing that the target takes a file.
WriteResult writeImageSetFile(const QString& path, const std::function<model::ImageSet()>& content);

// Reads the file in binary, all or nothing: a file of any size but exactly 23234 bytes
// is refused. Non-zero bytes come back as 1.
ReadResult readImageSetFile(const QString& path);

}  // namespace pctfile
