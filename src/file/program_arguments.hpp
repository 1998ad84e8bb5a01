#pragma once

#include <QStringList>

// A program's arguments as the system gave them, file names among them, for the editor and
// pct alike. On POSIX they are bytes, and a name's bytes that are not UTF-8 are kept
// (fileNameFromBytes), where QCoreApplication::arguments() would make them U+FFFD; on
// Windows they are the system's UTF-16 command line, where argv holds only what the ANSI
// code page can spell (program_arguments_posix.cpp, program_arguments_windows.cpp).
namespace pctfile {

// After the QCoreApplication is made, with Qt's own options already taken out of argv.
QStringList programArguments(int argc, char* argv[]);

}  // namespace pctfile
