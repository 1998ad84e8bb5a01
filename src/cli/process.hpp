#pragma once

#include <QByteArray>
#include <QString>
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

// The system's words for an errno number, as in "cannot write the set: <words>": strerror's
// on POSIX; on Windows, where the C runtime words some of them oddly ("Resource device"
// for EBUSY), the words a POSIX system uses, and for EBUSY and EINVAL what they mean there
// (a file another program holds open, a name Windows does not allow).
QString systemErrorText(int error);

}  // namespace cli
