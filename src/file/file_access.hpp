#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

#include "model/result.hpp"

// Reading and writing whole files by their names as the system spells them (bytes, so a
// name that is not valid UTF-8 still reaches the right file), without waiting on a FIFO
// and without losing what a failed write would have replaced.
namespace pctfile {

enum class FileErrorKind {
  kCannotOpenForWrite,  // the target cannot be created or written; nothing was written
  kCannotWrite,         // a write or the final replace failed
  kCannotOpenForRead,   // missing, unreadable, or a folder
  kNotARegularFile,     // a FIFO, a device or a socket: refused before anything is read
  kWrongSize,           // `size` holds the size found
  kCannotRead,          // an I/O error while reading
};

struct FileError {
  FileErrorKind kind;
  qint64 size = 0;  // kWrongSize only
  QString reason;   // the system's own words, where it gave any
};

// The file opened read-only, once it is known to be a regular file (symbolic links
// followed). A FIFO or a device is refused at once: it would block the reader or never end.
model::Result<std::unique_ptr<QFile>, FileError> openRegularFile(const QByteArray& path);

// Writes what `content` gives and reports any failure, leaving the old file as it was:
// - a new file, or a regular file with no other name, is replaced through a file beside
//   it that takes its place only when every byte is written and synced (where the
//   folder takes no new file, a writable target is written in place);
// - a FIFO, a device or a file with other hard links is written into, never replaced,
//   so the node and its links survive; a regular one has its space reserved first, so
//   a full disk is found before the old content is touched where the file system can
//   tell. A FIFO with no reader is refused at once rather than waited on.
// `content` is asked for only once the target is open, so a caller can change its state
// knowing that the target takes a file.
model::Status<FileError> writeFileSafely(const QByteArray& path,
                                         const std::function<QByteArray()>& content);

}  // namespace pctfile
