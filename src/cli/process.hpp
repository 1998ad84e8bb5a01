#pragma once

#include <QByteArray>
#include <cstdio>

// What differs for pct between POSIX (process_posix.cpp) and Windows (process_windows.cpp).
namespace cli {

// Before anything else runs. POSIX: beyond a file-size limit (ulimit -f) a write fails
// with EFBIG and is reported like a full disk, instead of SIGXFSZ killing pct without a
// word. Windows: nothing yet.
void prepareProcess();

// Writes UTF-8 text to standard output or standard error. A Windows console gets it as
// UTF-16, so Russian reads right in cmd and PowerShell whatever their code page; a file or
// a pipe gets the UTF-8 bytes everywhere.
void writeText(std::FILE* stream, const QByteArray& utf8);

}  // namespace cli
