#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <optional>

// What a file was when the editor last read or wrote it, so that a later look tells
// whether another program has changed it since: the size, the times of its last change
// and a digest of its content (a change within one tick of a coarse clock keeps the
// times, not the content). The times are read in a form per system (file_stamp_posix.cpp,
// file_stamp_windows.cpp).
namespace pctfile {

struct FileStamp {
  qint64 size = 0;
  qint64 modifiedNs = 0;  // the content's last change, nanoseconds since 1970 UTC
  qint64 changedNs = 0;   // the last change of the content or of the file's status
  QByteArray digest;      // SHA-256 of the content; empty for a file too large to read
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Files larger than this are not read for their digest: the editor's own files are far
// smaller, so a larger one differs in size already.
inline constexpr qint64 kStampDigestLimit = 1 << 20;

// The stamp of the regular file `path` names (the system's bytes; symbolic links
// followed), or nothing where there is none to stamp: missing, a folder, a FIFO or a
// device (which keep no content to compare), or unreadable.
std::optional<FileStamp> stampFile(const QByteArray& path);

}  // namespace pctfile
