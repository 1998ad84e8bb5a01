#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the Windows forms of the file code share, built for Windows only. The project
// passes file names as UTF-8 bytes everywhere, and Windows takes them as UTF-16; errors
// are errno numbers everywhere, so a message reads the same as on Linux.
namespace fileio {

// Whether Windows gives the last part of `path` to something other than a file of that
// name: a device (CON, PRN, AUX, NUL, COM0-9, LPT0-9, with or without an extension, in
// any case) or a name ending in a dot or a space, which Windows silently cuts off. Such a
// name is refused for writing, so a save never goes to a device or to another name.
bool isReservedWindowsName(std::string_view path);

// The last part of a path, after the last '/' or '\'.
std::string_view lastPartOf(std::string_view path);

// The UTF-8 name as Windows' wide name, made absolute and given the "\\?\" prefix so that
// a path longer than 260 characters opens too; nothing where it is not valid UTF-8 or
// cannot be made absolute.
std::optional<std::wstring> wideName(std::string_view path);

// The wide name back as UTF-8, for names the system hands out.
std::string utf8Name(std::wstring_view name);

// GetLastError()'s number as the errno a POSIX system gives for the same failure: a full
// disk is ENOSPC, a missing file ENOENT, a read-only one EACCES. A file another program
// holds open without sharing (a sharing or lock violation) is EBUSY; one with no match, EIO.
int errnoFromWindows(unsigned long windowsError);
// errnoFromWindows(GetLastError()).
int lastErrno();

}  // namespace fileio
