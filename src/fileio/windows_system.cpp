/*
 * Carries file names and errors across the border between the program and the Win32 calls. A name
 * going in is decoded by toWide(), made absolute by Windows and only then prefixed in wideName();
 * a name coming out passes through utf8Name(). isReservedWindowsName() judges the text alone,
 * through lastPartOf(), and never touches the disk.
 */
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <array>
#include <cctype>
#include <limits>

#include "fileio/windows_system.hpp"

namespace fileio {
namespace {

// The sizes are compared first because std::equal() reads as many characters from `b` as `a` has.
// The casts matter because std::toupper() is undefined for the negative values a signed char can
// hold.
bool sameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

// An empty result stands for every failure: empty text, a length beyond int, malformed UTF-8.
std::wstring toWide(std::string_view text) {
  if (text.empty() || text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    return {};
  }
  const int length = static_cast<int>(text.size());
  // The first call only counts, the second fills. MB_ERR_INVALID_CHARS makes malformed bytes fail
  // instead of turning into replacement characters, which would name another file.
  const int wide = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0);
  if (wide <= 0) return {};
  std::wstring out(static_cast<std::size_t>(wide), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, out.data(), wide);
  return out;
}

}  // namespace

std::string_view lastPartOf(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool isReservedWindowsName(std::string_view path) {
  const std::string_view name = lastPartOf(path);
  // "." and ".." have to leave here, or the test for a trailing dot below would report them.
  if (name.empty() || name == "." || name == "..") return false;
  if (name.back() == '.' || name.back() == ' ') return true;
  // The device is named by what comes before the first dot ("nul.pct" is NUL too), with
  // spaces before the dot ignored.
  std::string_view stem = name.substr(0, std::min(name.find('.'), name.size()));
  while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
  for (const std::string_view device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}) {
    if (sameLetters(stem, device)) return true;
  }
  // "com1.txt" has the stem "com1" and is reserved; "coma" ends in a letter and is not.
  if (stem.size() == 4 && (sameLetters(stem.substr(0, 3), "COM") || sameLetters(stem.substr(0, 3), "LPT"))) {
    return std::isdigit(static_cast<unsigned char>(stem[3])) != 0;
  }
  // COM¹, LPT³ and so on: the superscript digits count as well.
  if (stem.size() == 5 && (sameLetters(stem.substr(0, 3), "COM") || sameLetters(stem.substr(0, 3), "LPT"))) {
    // A superscript digit takes two bytes in UTF-8, so these stems are 3 + 2 = 5 bytes long.
    const std::string_view digit = stem.substr(3);
    return digit == "\xC2\xB9" || digit == "\xC2\xB2" || digit == "\xC2\xB3";
  }
  return false;
}

std::optional<std::wstring> wideName(std::string_view path) {
  const std::wstring wide = toWide(path);
  if (wide.empty()) return std::nullopt;
  // Already a device or a "\\?\" name: as given.
  if (wide.rfind(L"\\\\?\\", 0) == 0 || wide.rfind(L"\\\\.\\", 0) == 0) return wide;
  // The "\\?\" prefix turns off Windows' own clean-up of a path, so slashes, "." and ".." must be
  // resolved before it is added. Called without a buffer, this returns the size with the
  // terminating null.
  const DWORD needed = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return std::nullopt;
  std::wstring full(needed, L'\0');
  const DWORD length = GetFullPathNameW(wide.c_str(), needed, full.data(), nullptr);
  // On success the length excludes the null and so is below `needed`. A larger one means the path
  // grew between the calls, as when the current directory changes.
  if (length == 0 || length >= needed) return std::nullopt;
  full.resize(length);
  // This test must precede the next, since both forms start with two backslashes: \\.\NUL would
  // become \\?\UNC\.\NUL.
  if (full.rfind(L"\\\\.\\", 0) == 0) return full;  // a device name such as \\.\NUL
  // \\server\share\a becomes \\?\UNC\server\share\a.
  if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

std::string utf8Name(std::wstring_view name) {
  if (name.empty() || name.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    return {};
  }
  const int length = static_cast<int>(name.size());
  // With no flags set, an unpaired surrogate becomes U+FFFD instead of failing, so such a name
  // does not convert back to the same file.
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, name.data(), length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(std::max(bytes, 0)), '\0');
  WideCharToMultiByte(CP_UTF8, 0, name.data(), length, out.data(), bytes, nullptr, nullptr);
  return out;
}

int errnoFromWindows(unsigned long windowsError) {
  switch (windowsError) {
    case ERROR_SUCCESS:
      return 0;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_BAD_UNIT:
    case ERROR_NOT_READY:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
    case ERROR_CANNOT_MAKE:
      return EACCES;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
    case ERROR_DRIVE_LOCKED:
      return EBUSY;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_FILE_TOO_LARGE:
      return EFBIG;
    case ERROR_DIRECTORY:
      return EISDIR;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_PARAMETER:
      return EINVAL;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
      return EEXIST;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    case ERROR_NOT_SAME_DEVICE:
      return EXDEV;
    case ERROR_CANT_RESOLVE_FILENAME:
      return ELOOP;
    case ERROR_TOO_MANY_OPEN_FILES:
      return EMFILE;
    case ERROR_DIR_NOT_EMPTY:
      return ENOTEMPTY;
    default:
      return EIO;
  }
}

// Call it straight after the failed call: another Win32 call in between may overwrite the thread's
// error number.
int lastErrno() { return errnoFromWindows(GetLastError()); }

}  // namespace fileio
