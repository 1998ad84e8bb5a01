#include <QCoreApplication>

#include "file/program_arguments.hpp"

namespace pctfile {

// Qt reads the wide command line (GetCommandLineW) and leaves out what it took from argv.
QStringList programArguments(int, char*[]) { return QCoreApplication::arguments(); }

}  // namespace pctfile
