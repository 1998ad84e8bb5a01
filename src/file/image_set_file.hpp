#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <functional>

#include "file/file_access.hpp"
#include "model/image_set.hpp"
#include "model/result.hpp"

// The image set file: an ImageSet, with its two option bytes, written and read whole as
// 23234 bytes, each lit LED as 0xFF. It knows nothing of the editor's state. Names are
// the system's bytes (fileio::fileNameBytes() of what a dialog gives).
namespace pctfile {

inline constexpr qint64 kImageSetFileSize = static_cast<qint64>(model::kImageSetSize);

using WriteResult = model::Status<FileError>;
using ReadResult = model::Result<model::ImageSet, FileError>;

// Writes the set with every non-zero byte as 0xFF, through writeFileSafely: a failed
// write leaves the old file as it was, and a FIFO, a device or a hard-linked file is
// written into rather than replaced. `content` is asked for only once the target is
// open, so a caller can change its state knowing that the target takes a file.
WriteResult writeImageSetFile(const QByteArray& path,
                              const std::function<model::ImageSet()>& content);

// Reads the file in binary, all or nothing: a file of any size but exactly 23234 bytes
// is refused, and so is anything but a regular file, at once. Non-zero bytes come back
// as 1.
ReadResult readImageSetFile(const QByteArray& path);

}  // namespace pctfile
