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

#include "cli/process.hpp"

namespace cli {

void prepareProcess() {
  // Bytes go out as they are: no "\n" turned into "\r\n" in a set's text form, no byte
  // changed on the way to a pipe.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

void writeText(std::FILE* stream, const QByteArray& utf8) {
  std::fflush(stream);
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
    const QString text = QString::fromUtf8(utf8);
    const auto* data = reinterpret_cast<const wchar_t*>(text.utf16());
    qsizetype done = 0;
    while (done < text.size()) {
      DWORD wrote = 0;
      const auto chunk = static_cast<DWORD>(std::min<qsizetype>(text.size() - done, 8192));
      if (!WriteConsoleW(handle, data + done, chunk, &wrote, nullptr) || wrote == 0) break;
      done += wrote;
    }
    return;
  }
  std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), stream);
  std::fflush(stream);
}

}  // namespace cli
