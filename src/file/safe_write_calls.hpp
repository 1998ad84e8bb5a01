#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <utility>

#include "fileio/regular_file.hpp"

// The system calls beneath the safe write (file_access.cpp), which holds its steps once: a
// form for each system (safe_write_calls_posix.cpp, safe_write_calls_windows.cpp). Names are
// spelled as everywhere in the program (bytes on POSIX, UTF-8 on Windows); a call that can
// fail returns the errno a POSIX system gives for the failure, 0 where it succeeded.
namespace pctfile::calls {

// A file open for writing, closed on every way out.
class OpenFile {
 public:
  OpenFile() = default;
  explicit OpenFile(std::intptr_t handle) : handle_(handle) {}
  OpenFile(OpenFile&& other) noexcept : handle_(std::exchange(other.handle_, kNone)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  OpenFile& operator=(OpenFile&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~OpenFile();

  bool isOpen() const { return handle_ != kNone; }
  std::intptr_t handle() const { return handle_; }
  // Closes now, for the error a delayed write can still bring.
  [[nodiscard]] int close();

 private:
  static constexpr std::intptr_t kNone = -1;  // also Windows' INVALID_HANDLE_VALUE
  std::intptr_t handle_ = kNone;
};

// What a name holds before anything is written.
enum class NodeKind {
  kMissing,
  kFolder,
  kRegular,  // a regular file with no other name: replaced whole
  kInPlace,  // a FIFO, a device or a file with other hard links: written into, never replaced
};

struct Node {
  NodeKind kind = NodeKind::kMissing;
  // What a replacement takes over from the old file, in the system's own terms (POSIX: the
  // mode, owner and group; Windows: the attributes).
  std::uint32_t mode = 0;
  std::uint32_t owner = 0;
  std::uint32_t group = 0;
};

// A file opened to be written into.
struct InPlace {
  OpenFile file;
  bool regular = false;  // a regular file, whose old bytes can be put back
  qint64 size = 0;
};

// The path's node; an error only for a name no file may take (on Windows a device's name
// or one ending in a dot or a space: EINVAL). A name that cannot be examined is missing:
// creating it then says why.
[[nodiscard]] int inspect(const QByteArray& path, Node& node);
// Whether the user may replace the existing file: refused where it is read-only, and on
// Windows where another program holds it without sharing (EBUSY).
[[nodiscard]] int mayReplace(const QByteArray& path);
// The file a chain of symbolic links leads to, which may not exist yet; the path itself
// when it is no link. Replacing the link would cut it from the file it named.
QByteArray linkTarget(const QByteArray& path);

// Where the last separator of `path` is, -1 if none.
qsizetype lastSeparator(const QByteArray& path);
QByteArray inFolder(const QByteArray& folder, const QByteArray& name);

// Creates `path`, which must not exist (EEXIST otherwise), held by this process alone.
// `replacing`: it is to replace a file, so it stays private until it takes over the old
// file's permissions; otherwise it gets those of any new file.
[[nodiscard]] int createNew(const QByteArray& path, bool replacing, OpenFile& file);
// Opens an existing node for writing into; a FIFO without a reader is ENXIO at once.
[[nodiscard]] int openInPlace(const QByteArray& path, InPlace& opened);

// Writes all of `bytes` from the current position (or at `offset`), retrying short writes,
// so a full disk is ENOSPC. `written`, where given, counts the bytes that reached the file,
// even on failure.
[[nodiscard]] int writeAll(const OpenFile& file, const QByteArray& bytes);
[[nodiscard]] int writeAt(const OpenFile& file, qint64 offset, const QByteArray& bytes,
                          qsizetype* written = nullptr);
// Room for `size` bytes claimed before writing, where the system can, so a full disk fails
// before the old bytes are touched.
[[nodiscard]] int reserve(const OpenFile& file, qint64 size);
[[nodiscard]] int truncate(const OpenFile& file, qint64 size);
[[nodiscard]] int sync(const OpenFile& file);
// The first `length` bytes of the file opened in place (fewer where it is shorter), to put
// back after a failed write; nothing where they cannot be read (a write-only file).
std::optional<QByteArray> readStart(const InPlace& opened, const QByteArray& path,
                                    qsizetype length);

// Gives a new file what the old one had (`old` from inspect()), where the system allows.
[[nodiscard]] int keepPermissions(const OpenFile& file, const Node& old);
// Puts the closed file `replacement` in the place of `target` in one step: whoever opens the
// name finds the old file or the new one.
[[nodiscard]] int replaceWith(const QByteArray& replacement, const QByteArray& target,
                              bool targetExists);
// Renames `from` to `to`, which must be free (EEXIST otherwise).
[[nodiscard]] int moveToFreeName(const QByteArray& from, const QByteArray& to);
[[nodiscard]] int renameOver(const QByteArray& from, const QByteArray& to);
[[nodiscard]] int remove(const QByteArray& path);
// Whether both names exist and are the same file, by any name or link.
bool sameFile(const QByteArray& first, const QByteArray& second);

// The C runtime's descriptor for a file opened for reading, which then owns it; -1 (the
// file closed) where there is none to give.
int descriptorOf(fileio::RegularFile&& file);
void closeDescriptor(int descriptor);

}  // namespace pctfile::calls
