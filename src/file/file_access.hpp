#pragma once

#include <QByteArray>
#include <QFile>
#include <functional>
#include <memory>

#include "fileio/regular_file.hpp"
#include "model/result.hpp"

// Reading and writing whole files by their names as the system spells them (bytes, so a
// name that is not valid UTF-8 still reaches the right file), without waiting on a FIFO
// and without losing what a failed write would have replaced. Made for the set file, so
// in its library (pctfile), and used for every other file the editor and pct write:
// fileio beneath only opens and reads, without Qt. A POSIX form (file_access_posix.cpp)
// and a Windows form (file_access_windows.cpp, where names are UTF-8 and errors the errno
// a POSIX system gives for the same failure), chosen by CMake.
namespace pctfile {

enum class FileErrorKind {
  kCannotOpenForWrite,  // the target cannot be created or written; nothing was written
  kNoReader,            // the target is a FIFO that no process reads; nothing was written
  kCannotWrite,         // a write or the final replace failed
  // Written in place, the target failed after its new content had been written whole
  // beside it: the old content is back, and the new one waits in `keptCopy`.
  kNewContentKeptAside,
  // Written in place, the target failed part-way and its old content could not be put
  // back, so it may be damaged; the new content waits in `keptCopy` where that is not
  // empty.
  kOldContentLost,
  kCannotOpenForRead,  // missing, unreadable, or a folder
  kNotARegularFile,    // a FIFO, a device or a socket: refused before anything is read
  kWrongSize,          // `detail` holds the size found
  kCannotRead,         // an I/O error while reading
};

// systemError: the errno of the call that failed, where one did.
struct FileError : model::Error<FileErrorKind> {
  // The name, as the system spells it, of the file that holds what could not be written
  // in place; empty for every other failure.
  QByteArray keptCopy{};
  friend bool operator==(const FileError&, const FileError&) = default;
};

// The file opened read-only, once it is known to be a regular file (symbolic links
// followed). A FIFO or a device is refused at once: it would block the reader or never end.
model::Result<fileio::RegularFile, FileError> openForReading(const QByteArray& path);
// The same, as a QFile for Qt's readers.
model::Result<std::unique_ptr<QFile>, FileError> openRegularFile(const QByteArray& path);

// Writes what `content` gives and reports any failure, leaving the old file as it was:
// - a new file, or a regular file with no other name, is replaced through a file beside
//   it that takes its place only when every byte is written and synced, with the old
//   file's mode and, where the system allows, its owner and group (where the folder
//   takes no new file, a writable target is written in place); a symbolic link stays and
//   the file it leads to is replaced; a target that may not be written is refused;
// - a FIFO, a device or a file with other hard links is written into, never replaced,
//   so the node and its links survive. A FIFO with no reader is refused at once rather
//   than waited on. A regular one is never left half new, half old: the new content is
//   first written whole beside it (so a size limit or a full disk fails before the old
//   content is touched), and where writing in place still fails, the old bytes are put
//   back and the new ones stay beside it, named in the error (kNewContentKeptAside).
// `content` is asked for only once the target is open, so a caller can change its state
// knowing that the target takes a file.
// On Windows a name the system gives to a device (NUL, CON, COM1, "nul.pct") or one that
// ends in a dot or a space is refused (kCannotOpenForWrite, EINVAL), and so is a file that
// another program holds open without sharing (EBUSY): nothing is written, and trying again
// once that program lets go works.
model::Status<FileError> writeFileSafely(const QByteArray& path,
                                         const std::function<QByteArray()>& content);

// Replaces a regular file whole through a file beside it, as above, or fails and leaves
// it as it was: never written in place, so whoever reads the name finds a whole file.
// For the editor's own files, such as the recovery copy.
model::Status<FileError> replaceFileWhole(const QByteArray& path, const QByteArray& content);

// Whether both names exist and are the same file, by any name or link.
bool isSameFile(const QByteArray& first, const QByteArray& second);

// Renames `from` to `to` in one step, replacing a file `to` names; a failure is kCannotWrite.
model::Status<FileError> renameOver(const QByteArray& from, const QByteArray& to);

// Deletes the file `path` names; nothing there is no error. A failure is kCannotWrite
// with the system's errno.
model::Status<FileError> removeFile(const QByteArray& path);

}  // namespace pctfile
