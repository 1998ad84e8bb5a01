#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>
#include <string>

#include "fileio/regular_file.hpp"
#include "fileio/windows_system.hpp"

namespace fileio {

model::Result<RegularFile, Error> RegularFile::open(const std::string& path) {
  const std::optional<std::wstring> name = wideName(path);
  if (!name) return Error{ErrorKind::kCannotOpen, EINVAL};
  // FILE_FLAG_BACKUP_SEMANTICS opens a folder too, so that it is refused as one (EISDIR, as
  // on POSIX) rather than as a file without access; others may go on writing or deleting
  // the file, as they may on POSIX.
  const HANDLE handle = CreateFileW(
      name->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return Error{ErrorKind::kCannotOpen, lastErrno()};
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileInformationByHandle(handle, &info) &&
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    CloseHandle(handle);
    return Error{ErrorKind::kCannotOpen, EISDIR};
  }
  if (GetFileType(handle) != FILE_TYPE_DISK) {
    CloseHandle(handle);
    return Error{ErrorKind::kNotARegularFile};
  }
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(handle, &size) || size.QuadPart < 0) {
    const int error = lastErrno();
    CloseHandle(handle);
    return Error{ErrorKind::kCannotOpen, error};
  }
  return RegularFile(handle, static_cast<std::uint64_t>(size.QuadPart));
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : handle_(other.handle_), owned_(other.owned_), size_(other.size_) {
  other.owned_ = false;
}

RegularFile::~RegularFile() {
  if (owned_) CloseHandle(handle_);
}

model::Result<std::size_t, Error> RegularFile::readAt(std::uint64_t offset,
                                                      std::span<std::uint8_t> out) {
  const std::size_t count =
      offset >= size_ ? 0 : static_cast<std::size_t>(std::min<std::uint64_t>(out.size(), size_ - offset));
  std::size_t done = 0;
  while (done < count) {
    // ReadFile takes at most 4 GiB - 1 at a time; the offset rides in the OVERLAPPED,
    // so reads need no shared file position.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - done, 0x7FFF'FFFF));
    const std::uint64_t at = offset + done;
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(at & 0xFFFF'FFFF);
    position.OffsetHigh = static_cast<DWORD>(at >> 32);
    DWORD got = 0;
    if (!ReadFile(handle_, out.data() + done, chunk, &got, &position)) {
      const DWORD error = GetLastError();
      if (error == ERROR_HANDLE_EOF) break;  // the file shrank
      return Error{ErrorKind::kCannotRead, errnoFromWindows(error)};
    }
    if (got == 0) break;
    done += got;
  }
  return done;
}

}  // namespace fileio
