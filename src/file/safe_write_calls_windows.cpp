// Names arrive as UTF-8 and are opened as wide names (long ones too); errors are the errno
// a POSIX system gives for the same failure, so the messages read the same.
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
#include <string>

#include "file/safe_write_calls.hpp"
#include "fileio/windows_system.hpp"

namespace pctfile::calls {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// The attributes a replacement takes over (hidden, not indexed ...); read-only is refused
// before, and the rest belong to the file system.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
// ReadFile and WriteFile take at most 4 GiB - 1 at a time.
constexpr qsizetype kLargestChunk = 1 << 30;

HANDLE handleOf(const OpenFile& file) { return reinterpret_cast<HANDLE>(file.handle()); }

int errorOf(BOOL succeeded) { return succeeded ? 0 : fileio::lastErrno(); }

std::wstring wide(const QByteArray& path) {
  return fileio::wideName(path.toStdString()).value_or(std::wstring());
}

HANDLE openExisting(const std::wstring& name, DWORD access, DWORD share, DWORD flags = 0) {
  return CreateFileW(name.c_str(), access, share, nullptr, OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL | flags, nullptr);
}

// The name as the rest of the program spells it: UTF-8, without the "\\?\" prefix.
QByteArray spelledName(const std::wstring& name) {
  std::wstring shown = name;
  if (shown.rfind(L"\\\\?\\UNC\\", 0) == 0) {
    shown = L"\\\\" + shown.substr(8);
  } else if (shown.rfind(L"\\\\?\\", 0) == 0) {
    shown = shown.substr(4);
  }
  return QByteArray::fromStdString(fileio::utf8Name(shown));
}

OVERLAPPED at(qint64 offset) {
  OVERLAPPED position{};
  position.Offset = static_cast<DWORD>(offset & 0xFFFF'FFFF);
  position.OffsetHigh = static_cast<DWORD>(static_cast<quint64>(offset) >> 32);
  return position;
}

// `offset` < 0: at the handle's own position, as a pipe or a device needs.
int write(const OpenFile& file, qint64 offset, const QByteArray& bytes, qsizetype* written) {
  qsizetype done = 0;
  int error = 0;
  while (done < bytes.size() && error == 0) {
    const DWORD chunk = static_cast<DWORD>(std::min(bytes.size() - done, kLargestChunk));
    OVERLAPPED position = at(offset + done);
    DWORD wrote = 0;
    if (!WriteFile(handleOf(file), bytes.constData() + done, chunk, &wrote,
                   offset < 0 ? nullptr : &position)) {
      error = fileio::lastErrno();
    } else if (wrote == 0) {
      error = EIO;
    }
    done += wrote;
  }
  if (written) *written = done;
  return error;
}

}  // namespace

OpenFile::~OpenFile() {
  if (isOpen()) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

int OpenFile::close() {
  return errorOf(CloseHandle(reinterpret_cast<HANDLE>(std::exchange(handle_, kNone))));
}

int inspect(const QByteArray& path, Node& node) {
  node = Node{};
  const std::string name = path.toStdString();
  const std::optional<std::wstring> target = fileio::wideName(name);
  if (!target || fileio::isReservedWindowsName(name)) return EINVAL;
  const DWORD attributes = GetFileAttributesW(target->c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    // A device named as such (\\.\COM3) has no attributes and is written into.
    if (target->rfind(L"\\\\.\\", 0) == 0) node.kind = NodeKind::kInPlace;
    return 0;
  }
  node.mode = attributes;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    node.kind = NodeKind::kFolder;
    return 0;
  }
  const HANDLE file = openExisting(*target, 0, kShareAll);
  BY_HANDLE_FILE_INFORMATION info{};
  const bool linked = file != INVALID_HANDLE_VALUE && GetFileInformationByHandle(file, &info) &&
                      info.nNumberOfLinks > 1;
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  node.kind = linked ? NodeKind::kInPlace : NodeKind::kRegular;
  return 0;
}

int mayReplace(const QByteArray& path) {
  const std::wstring name = wide(path);
  // Said by the attribute itself: an administrator (or root under Wine) could open it.
  const DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
    return EACCES;
  }
  // Another program that holds the file without sharing is a clear EBUSY before anything
  // is written, so the user can close that program and try again.
  const OpenFile probe(
      reinterpret_cast<std::intptr_t>(openExisting(name, GENERIC_WRITE | DELETE, kShareAll)));
  if (probe.isOpen()) return 0;
  const DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND ? 0 : fileio::errnoFromWindows(error);
}

QByteArray linkTarget(const QByteArray& path) {
  const std::wstring name = wide(path);
  const DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    return path;
  }
  const OpenFile file(reinterpret_cast<std::intptr_t>(
      openExisting(name, 0, kShareAll, FILE_FLAG_BACKUP_SEMANTICS)));
  if (!file.isOpen()) return path;
  std::wstring final(32768, L'\0');
  const DWORD length = GetFinalPathNameByHandleW(handleOf(file), final.data(),
                                                 static_cast<DWORD>(final.size()), 0);
  if (length == 0 || length >= final.size()) return path;
  final.resize(length);
  return spelledName(final);
}

qsizetype lastSeparator(const QByteArray& path) {
  return std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
}

QByteArray inFolder(const QByteArray& folder, const QByteArray& name) {
  return folder.endsWith('\\') || folder.endsWith('/') ? folder + name : folder + '\\' + name;
}

int createNew(const QByteArray& path, bool, OpenFile& file) {
  // Unshared until it is whole; a new file takes the folder's inherited permissions.
  const HANDLE created = CreateFileW(wide(path).c_str(), GENERIC_WRITE | DELETE, 0, nullptr,
                                     CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (created == INVALID_HANDLE_VALUE) return fileio::lastErrno();
  file = OpenFile(reinterpret_cast<std::intptr_t>(created));
  return 0;
}

int openInPlace(const QByteArray& path, InPlace& opened) {
  const std::wstring name = wide(path);
  const DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
    return EACCES;
  }
  // Read as well, for the old bytes; a write-only device (a printer port) for writing alone.
  HANDLE file = openExisting(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
  if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED) {
    file = openExisting(name, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
  }
  if (file == INVALID_HANDLE_VALUE) return fileio::lastErrno();
  opened.file = OpenFile(reinterpret_cast<std::intptr_t>(file));
  opened.regular = GetFileType(file) == FILE_TYPE_DISK;
  LARGE_INTEGER size{};
  if (opened.regular && !GetFileSizeEx(file, &size)) return fileio::lastErrno();
  opened.size = size.QuadPart;
  return 0;
}

int writeAll(const OpenFile& file, const QByteArray& bytes) {
  return write(file, -1, bytes, nullptr);
}

int writeAt(const OpenFile& file, qint64 offset, const QByteArray& bytes, qsizetype* written) {
  return write(file, offset, bytes, written);
}

// Windows gives a file's room as it is written; a full disk shows in the write itself,
// before the truncation that makes the new content whole.
int reserve(const OpenFile&, qint64) { return 0; }

int truncate(const OpenFile& file, qint64 size) {
  FILE_END_OF_FILE_INFO end{};
  end.EndOfFile.QuadPart = size;
  return errorOf(SetFileInformationByHandle(handleOf(file), FileEndOfFileInfo, &end, sizeof end));
}

int sync(const OpenFile& file) {
  // A console or a pipe has nothing to flush to a disk.
  if (FlushFileBuffers(handleOf(file)) || GetFileType(handleOf(file)) != FILE_TYPE_DISK) return 0;
  return fileio::lastErrno();
}

std::optional<QByteArray> readStart(const InPlace& opened, const QByteArray&, qsizetype length) {
  QByteArray bytes(std::min<qint64>(length, opened.size), Qt::Uninitialized);
  for (qsizetype done = 0; done < bytes.size();) {
    const DWORD chunk = static_cast<DWORD>(std::min(bytes.size() - done, kLargestChunk));
    OVERLAPPED position = at(done);
    DWORD got = 0;
    if (!ReadFile(handleOf(opened.file), bytes.data() + done, chunk, &got, &position) ||
        got == 0) {
      return std::nullopt;
    }
    done += got;
  }
  return bytes;
}

int keepPermissions(const OpenFile& file, const Node& old) {
  // The ACL and the owner come with ReplaceFileW; the attributes are set here as well, for
  // a replace that has to fall back on a rename.
  if ((old.mode & kKeptAttributes) == 0) return 0;
  FILE_BASIC_INFO basic{};
  basic.FileAttributes = old.mode & kKeptAttributes;
  return errorOf(SetFileInformationByHandle(handleOf(file), FileBasicInfo, &basic, sizeof basic));
}

int replaceWith(const QByteArray& replacement, const QByteArray& target, bool targetExists) {
  const std::wstring from = wide(replacement);
  const std::wstring to = wide(target);
  // ReplaceFileW keeps the old file's ACL, owner, attributes and creation time, where a
  // rename would leave the new file with the folder's.
  if (targetExists && ReplaceFileW(to.c_str(), from.c_str(), nullptr,
                                   REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
    return 0;
  }
  const DWORD error = targetExists ? GetLastError() : ERROR_FILE_NOT_FOUND;
  // It cannot work on a file system without those (some network shares, FAT), nor on a
  // file deleted meanwhile; there a rename still replaces in one step.
  if (error != ERROR_FILE_NOT_FOUND && error != ERROR_INVALID_FUNCTION &&
      error != ERROR_NOT_SUPPORTED && error != ERROR_NOT_SAME_DEVICE) {
    return fileio::errnoFromWindows(error);
  }
  return errorOf(
      MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

int moveToFreeName(const QByteArray& from, const QByteArray& to) {
  return errorOf(MoveFileExW(wide(from).c_str(), wide(to).c_str(), MOVEFILE_WRITE_THROUGH));
}

int renameOver(const QByteArray& from, const QByteArray& to) {
  Node node;
  if (const int error = inspect(to, node); error != 0) return error;
  const std::optional<std::wstring> source = fileio::wideName(from.toStdString());
  if (!source) return EINVAL;
  return errorOf(MoveFileExW(source->c_str(), wide(to).c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

int remove(const QByteArray& path) {
  const std::optional<std::wstring> name = fileio::wideName(path.toStdString());
  return name ? errorOf(DeleteFileW(name->c_str())) : EINVAL;
}

bool sameFile(const QByteArray& first, const QByteArray& second) {
  const auto identity = [](const QByteArray& path) -> std::optional<BY_HANDLE_FILE_INFORMATION> {
    const OpenFile file(reinterpret_cast<std::intptr_t>(
        openExisting(wide(path), 0, kShareAll, FILE_FLAG_BACKUP_SEMANTICS)));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file.isOpen() || !GetFileInformationByHandle(handleOf(file), &info)) return std::nullopt;
    return info;
  };
  const auto a = identity(first);
  const auto b = identity(second);
  return a && b && a->dwVolumeSerialNumber == b->dwVolumeSerialNumber &&
         a->nFileIndexHigh == b->nFileIndexHigh && a->nFileIndexLow == b->nFileIndexLow;
}

int descriptorOf(fileio::RegularFile&& file) {
  const HANDLE handle = file.release();
  const int descriptor =
      _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
  if (descriptor < 0) CloseHandle(handle);
  return descriptor;
}

void closeDescriptor(int descriptor) {
  // Read-only: closing it loses nothing, whatever it says.
  static_cast<void>(_close(descriptor));
}

}  // namespace pctfile::calls
