/*
 * Writes text to a console as UTF-16 and to anything else as raw bytes, and puts errno values into
 * words. prepareProcess() has to run before writeText(), whose byte path relies on binary mode.
 * NOMINMAX keeps a Windows macro from breaking std::min below.
 */
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
//
#include <fcntl.h>
#include <io.h>

#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "cli/process.hpp"

namespace cli {

void prepareProcess() {
  // Bytes go out as they are: no "\n" turned into "\r\n" in a set's text form, no byte
  // changed on the way to a pipe.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

void writeText(std::FILE* stream, const QByteArray& utf8) {
  // Empties the stdio buffer first: WriteConsoleW goes round it, and earlier text would otherwise
  // appear late.
  std::fflush(stream);
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  // GetConsoleMode fails for a file or a pipe, which sends those to the byte path.
  if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
    const QString text = QString::fromUtf8(utf8);
    const auto* data = reinterpret_cast<const wchar_t*>(text.utf16());
    qsizetype done = 0;
    while (done < text.size()) {
      DWORD wrote = 0;
      // At most 8192 UTF-16 units a call: 20000 go as 8192, 8192 and 3616. `done` advances by what
      // was really written, and a failed or empty write ends the loop, which could otherwise run
      // forever.
      const auto chunk = static_cast<DWORD>(std::min<qsizetype>(text.size() - done, 8192));
      if (!WriteConsoleW(handle, data + done, chunk, &wrote, nullptr) || wrote == 0) break;
      done += wrote;
    }
    return;
  }
  std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), stream);
  std::fflush(stream);
}

QString systemErrorText(int error) {
  switch (error) {
    case ENOENT:
      return QStringLiteral("No such file or directory");
    case EACCES:
      return QStringLiteral("Permission denied");
    case EBUSY:
      return QStringLiteral("the file is open in another program; close it there and try again");
    case EINVAL:
      return QStringLiteral(
          "Windows does not allow this name (a device such as NUL, CON or COM1, a name ending "
          "in a dot or a space, or one of the characters <>:\"/\\|?*)");
    case ENOSPC:
      return QStringLiteral("No space left on device");
    case EISDIR:
      return QStringLiteral("Is a directory");
    case EROFS:
      return QStringLiteral("Read-only file system");
    case EFBIG:
      return QStringLiteral("File too large");
    case ENAMETOOLONG:
      return QStringLiteral("File name too long");
    case EEXIST:
      return QStringLiteral("File exists");
    case EIO:
      return QStringLiteral("Input/output error");
    default:
      return QString::fromLocal8Bit(std::strerror(error));
  }
}

}  // namespace cli
