// The Windows form of file_access: the same promises as file_access_posix.cpp, made with
// Windows' own calls. Names arrive as UTF-8 and are opened as wide names (long ones too);
// errors are the errno a POSIX system gives for the same failure, so the messages read
// the same.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
//
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <random>
#include <string>

#include "file/file_access.hpp"
#include "fileio/windows_system.hpp"

namespace pctfile {
namespace {

using Status = model::Status<FileError>;

FileError systemError(FileErrorKind kind, int error) { return {kind, error}; }
FileError lastError(FileErrorKind kind) { return {kind, fileio::lastErrno()}; }
Status writeFailed(int error) { return systemError(FileErrorKind::kCannotWrite, error); }
Status lastWriteFailed() { return writeFailed(fileio::lastErrno()); }

// Closes a handle on every way out.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (valid()) CloseHandle(handle_);
  }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE get() const { return handle_; }
  Status close() {
    const BOOL closed = CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    if (!closed) return lastWriteFailed();
    return model::Done{};
  }

 private:
  HANDLE handle_;
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A short write is retried, so a full disk is seen as ENOSPC. `written`, where given,
// counts the bytes that reached the file, even on failure.
Status writeAll(HANDLE file, const QByteArray& bytes, qsizetype* written = nullptr) {
  qsizetype done = 0;
  Status status = model::Done{};
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<qsizetype>(bytes.size() - done, 1 << 30));
    DWORD wrote = 0;
    if (!WriteFile(file, bytes.constData() + done, chunk, &wrote, nullptr)) {
      status = lastWriteFailed();
      break;
    }
    if (wrote == 0) {
      status = writeFailed(EIO);
      break;
    }
    done += wrote;
  }
  if (written) *written = done;
  return status;
}

Status flush(HANDLE file) {
  // A console or a pipe has nothing to flush to a disk.
  if (!FlushFileBuffers(file) && GetFileType(file) == FILE_TYPE_DISK) return lastWriteFailed();
  return model::Done{};
}

std::wstring folderOf(const std::wstring& path) {
  const std::size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash);
}

std::wstring baseOf(const std::wstring& path) {
  const std::size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// The final file a chain of symbolic links leads to, where the path exists and is one;
// the path itself otherwise. Replacing the link would cut it from the file it named.
std::wstring linkTarget(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    return path;
  }
  Handle file(CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                          FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.valid()) return path;
  std::wstring final(32768, L'\0');
  const DWORD length = GetFinalPathNameByHandleW(file.get(), final.data(),
                                                 static_cast<DWORD>(final.size()), 0);
  if (length == 0 || length >= final.size()) return path;
  final.resize(length);
  return final;
}

std::wstring standInName() {
  static std::mt19937_64 random{std::random_device{}()};
  return L".pct-" + std::to_wstring(random()) + L".tmp";
}

// A new file beside the target under a name not taken yet, held without sharing until it
// is whole.
HANDLE createStandIn(const std::wstring& folder, std::wstring& name) {
  HANDLE created = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 100 && created == INVALID_HANDLE_VALUE; ++attempt) {
    name = folder + L'\\' + standInName();
    created = CreateFileW(name.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
  }
  return created;
}

Status fillStandIn(Handle& file, const QByteArray& bytes) {
  if (auto written = writeAll(file.get(), bytes); !written) return written;
  if (auto flushed = flush(file.get()); !flushed) return flushed;
  return file.close();
}

// The new content of a target written in place, already written whole beside it.
struct Aside {
  std::wstring name;  // empty where the folder takes no new file: nothing was written aside
};

model::Result<Aside, FileError> writeAside(const std::wstring& target, const QByteArray& bytes) {
  Aside aside;
  std::wstring name;
  Handle file(createStandIn(folderOf(target), name));
  if (!file.valid()) {
    if (GetLastError() == ERROR_ACCESS_DENIED) return aside;
    return lastError(FileErrorKind::kCannotWrite);
  }
  if (auto filled = fillStandIn(file, bytes); !filled) {
    DeleteFileW(name.c_str());
    return filled.error();
  }
  aside.name = name;
  return aside;
}

void dropAside(const Aside& aside) {
  if (!aside.name.empty()) DeleteFileW(aside.name.c_str());
}

// Gives the copy aside a name the user can find beside the target ("t.new.pct" for
// "t.pct") where one is free, never replacing a file; its path either way.
std::wstring keepAside(const Aside& aside, const std::wstring& target) {
  const std::wstring base = baseOf(target);
  const std::size_t dot = base.rfind(L'.');
  const bool hasSuffix = dot != std::wstring::npos && dot > 0;
  const std::wstring stem = hasSuffix ? base.substr(0, dot) : base;
  const std::wstring suffix = hasSuffix ? base.substr(dot) : std::wstring();
  for (int n = 1; n <= 9; ++n) {
    const std::wstring kept = folderOf(target) + L'\\' + stem + L".new" +
                              (n > 1 ? std::to_wstring(n) : std::wstring()) + suffix;
    if (MoveFileExW(aside.name.c_str(), kept.c_str(), MOVEFILE_WRITE_THROUGH)) return kept;
    const DWORD error = GetLastError();
    if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) break;
  }
  return aside.name;
}

// The name as the rest of the program spells it: UTF-8, without the "\\?\" prefix.
QByteArray spelledName(const std::wstring& wide) {
  std::wstring shown = wide;
  if (shown.rfind(L"\\\\?\\UNC\\", 0) == 0) {
    shown = L"\\\\" + shown.substr(8);
  } else if (shown.rfind(L"\\\\?\\", 0) == 0) {
    shown = shown.substr(4);
  }
  return QByteArray::fromStdString(fileio::utf8Name(shown));
}

bool readAt(HANDLE file, qint64 at, char* out, DWORD count, DWORD& got) {
  OVERLAPPED position{};
  position.Offset = static_cast<DWORD>(at & 0xFFFF'FFFF);
  position.OffsetHigh = static_cast<DWORD>(static_cast<quint64>(at) >> 32);
  return ReadFile(file, out, count, &got, &position) != 0;
}

// The bytes that writing `length` bytes from the start would cover, to put them back;
// nothing where they cannot be read.
std::optional<QByteArray> oldBytes(HANDLE file, qint64 size, qsizetype length) {
  QByteArray bytes(std::min<qint64>(length, size), Qt::Uninitialized);
  qsizetype done = 0;
  while (done < bytes.size()) {
    DWORD got = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<qsizetype>(bytes.size() - done, 1 << 30));
    if (!readAt(file, done, bytes.data() + done, chunk, got) || got == 0) return std::nullopt;
    done += got;
  }
  return bytes;
}

bool setEnd(HANDLE file, qint64 size) {
  LARGE_INTEGER at{};
  at.QuadPart = size;
  return SetFilePointerEx(file, at, nullptr, FILE_BEGIN) && SetEndOfFile(file);
}

bool rewind(HANDLE file) {
  LARGE_INTEGER start{};
  return SetFilePointerEx(file, start, nullptr, FILE_BEGIN) != 0;
}

// Undoes a write in place that reached `touched` bytes: the old bytes and the old size.
bool putBack(HANDLE file, const std::optional<QByteArray>& old, qsizetype touched,
             qint64 oldSize) {
  if (touched > 0) {
    if (!old || !rewind(file)) return false;
    if (!writeAll(file, old->left(touched))) return false;
  }
  return setEnd(file, oldSize) && FlushFileBuffers(file);
}

// A regular file written into: the new content goes beside it first, and a failure once
// the file is touched puts the old bytes back.
Status overwrite(Handle& file, const std::wstring& path, const QByteArray& bytes) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size)) return lastWriteFailed();
  const auto aside = writeAside(path, bytes);
  if (!aside) return aside.error();
  const std::optional<QByteArray> old = oldBytes(file.get(), size.QuadPart, bytes.size());

  qsizetype touched = 0;
  Status done = rewind(file.get()) ? Status(model::Done{}) : lastWriteFailed();
  if (done) done = writeAll(file.get(), bytes, &touched);
  if (done && !SetEndOfFile(file.get())) done = lastWriteFailed();
  if (done) done = flush(file.get());
  if (done) {
    dropAside(*aside);
    return file.close();
  }

  FileError failure = done.error();
  const bool restored = putBack(file.get(), old, touched, size.QuadPart);
  if (aside->name.empty()) {
    if (!restored) failure.kind = FileErrorKind::kOldContentLost;
    return failure;
  }
  failure.kind = restored ? FileErrorKind::kNewContentKeptAside : FileErrorKind::kOldContentLost;
  failure.keptCopy = spelledName(keepAside(*aside, path));
  return failure;
}

// Opened for writing in place; a write-only device (a printer port) for writing alone.
HANDLE openInPlace(const std::wstring& path) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_ACCESS_DENIED) return file;
  return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A device or a file with other hard links: written into, never replaced.
Status writeInPlace(const std::wstring& path, const std::function<QByteArray()>& content) {
  Handle file(openInPlace(path));
  if (!file.valid()) return lastError(FileErrorKind::kCannotOpenForWrite);
  const QByteArray bytes = content();
  if (GetFileType(file.get()) == FILE_TYPE_DISK) return overwrite(file, path, bytes);
  if (auto written = writeAll(file.get(), bytes); !written) return written;
  return file.close();
}

// Whether the target may be replaced now: a read-only file is refused, as on Linux, and
// a file another program holds without sharing is a clear EBUSY before anything is
// written, so the user can close that program and try again.
std::optional<FileError> replaceRefused(const std::wstring& target) {
  Handle probe(CreateFileW(target.c_str(), GENERIC_WRITE | DELETE, kShareAll, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (probe.valid()) return std::nullopt;
  const DWORD error = GetLastError();
  if (error == ERROR_FILE_NOT_FOUND) return std::nullopt;  // gone meanwhile: a new file
  return systemError(FileErrorKind::kCannotOpenForWrite, fileio::errnoFromWindows(error));
}

// The old file's visible attributes (hidden, not indexed ...) go to its replacement.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

Status replace(const std::wstring& path, const std::function<QByteArray()>& content,
               bool inPlaceAllowed) {
  const std::wstring target = linkTarget(path);
  const DWORD attributes = GetFileAttributesW(target.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (exists) {
    // Said by the attribute itself: an administrator (or root under Wine) could open it.
    if (attributes & FILE_ATTRIBUTE_READONLY) {
      return systemError(FileErrorKind::kCannotOpenForWrite, EACCES);
    }
    if (auto refused = replaceRefused(target)) return *refused;
  }

  std::wstring standIn;
  Handle file(createStandIn(folderOf(target), standIn));
  if (!file.valid()) {
    const DWORD error = GetLastError();
    if (error == ERROR_ACCESS_DENIED && exists && inPlaceAllowed) {
      return writeInPlace(target, content);
    }
    return systemError(FileErrorKind::kCannotOpenForWrite, fileio::errnoFromWindows(error));
  }

  Status done = fillStandIn(file, content());
  if (done && exists && (attributes & kKeptAttributes) != 0) {
    SetFileAttributesW(standIn.c_str(), attributes & kKeptAttributes);
  }
  // One step on the same volume: whoever opens the name finds the old file or the new one.
  if (done && !MoveFileExW(standIn.c_str(), target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    done = lastWriteFailed();
  }
  if (!done) DeleteFileW(standIn.c_str());
  return done;
}

// The wide name of a target to be written, or why it cannot be one.
model::Result<std::wstring, FileError> targetName(const QByteArray& path) {
  const std::string name = path.toStdString();
  if (fileio::isReservedWindowsName(name)) {
    return systemError(FileErrorKind::kCannotOpenForWrite, EINVAL);
  }
  std::optional<std::wstring> wide = fileio::wideName(name);
  if (!wide) return systemError(FileErrorKind::kCannotOpenForWrite, EINVAL);
  return std::move(*wide);
}

}  // namespace

model::Result<fileio::RegularFile, FileError> openForReading(const QByteArray& path) {
  auto file = fileio::RegularFile::open(path.toStdString());
  if (file) return std::move(file).value();
  const fileio::Error& error = file.error();
  switch (error.kind) {
    case fileio::ErrorKind::kNotARegularFile:
      return FileError{FileErrorKind::kNotARegularFile};
    case fileio::ErrorKind::kCannotRead:
      return FileError{FileErrorKind::kCannotRead, error.systemError};
    case fileio::ErrorKind::kCannotOpen:
      break;
  }
  return FileError{FileErrorKind::kCannotOpenForRead, error.systemError};
}

model::Result<std::unique_ptr<QFile>, FileError> openRegularFile(const QByteArray& path) {
  auto opened = openForReading(path);
  if (!opened) return opened.error();
  auto file = std::make_unique<QFile>();
  HANDLE handle = opened->release();
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
  if (fd < 0) {
    CloseHandle(handle);
    return FileError{FileErrorKind::kCannotOpenForRead, EMFILE};
  }
  if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    _close(fd);
    return FileError{FileErrorKind::kCannotOpenForRead};
  }
  return file;
}

model::Status<FileError> writeFileSafely(const QByteArray& path,
                                         const std::function<QByteArray()>& content) {
  const auto target = targetName(path);
  if (!target) return target.error();
  const DWORD attributes = GetFileAttributesW(target->c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
      return systemError(FileErrorKind::kCannotOpenForWrite, EISDIR);
    }
    // Replacing would cut a hard link.
    Handle file(CreateFileW(target->c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (file.valid() && GetFileInformationByHandle(file.get(), &info) &&
        info.nNumberOfLinks > 1) {
      if (attributes & FILE_ATTRIBUTE_READONLY) {
        return systemError(FileErrorKind::kCannotOpenForWrite, EACCES);
      }
      return writeInPlace(*target, content);
    }
  } else if (target->rfind(L"\\\\.\\", 0) == 0) {
    return writeInPlace(*target, content);  // a device named as such: \\.\COM3
  }
  return replace(*target, content, true);
}

model::Status<FileError> replaceFileWhole(const QByteArray& path, const QByteArray& content) {
  const auto target = targetName(path);
  if (!target) return target.error();
  return replace(
      *target, [&] { return content; }, false);
}

bool isSameFile(const QByteArray& first, const QByteArray& second) {
  const auto identity = [](const QByteArray& path) -> std::optional<BY_HANDLE_FILE_INFORMATION> {
    const std::optional<std::wstring> name = fileio::wideName(path.toStdString());
    if (!name) return std::nullopt;
    Handle file(CreateFileW(name->c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                            FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file.valid() || !GetFileInformationByHandle(file.get(), &info)) return std::nullopt;
    return info;
  };
  const auto a = identity(first);
  const auto b = identity(second);
  return a && b && a->dwVolumeSerialNumber == b->dwVolumeSerialNumber &&
         a->nFileIndexHigh == b->nFileIndexHigh && a->nFileIndexLow == b->nFileIndexLow;
}

model::Status<FileError> renameOver(const QByteArray& from, const QByteArray& to) {
  const std::optional<std::wstring> source = fileio::wideName(from.toStdString());
  const auto target = targetName(to);
  if (!source || !target) return systemError(FileErrorKind::kCannotWrite, EINVAL);
  if (!MoveFileExW(source->c_str(), target->c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return lastWriteFailed();
  }
  return model::Done{};
}

model::Status<FileError> removeFile(const QByteArray& path) {
  const std::optional<std::wstring> name = fileio::wideName(path.toStdString());
  if (!name) return systemError(FileErrorKind::kCannotWrite, EINVAL);
  if (!DeleteFileW(name->c_str())) {
    const int error = fileio::lastErrno();
    if (error != ENOENT) return systemError(FileErrorKind::kCannotWrite, error);
  }
  return model::Done{};
}

}  // namespace pctfile
