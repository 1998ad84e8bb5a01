/*
 * Converts the argv entries in order, the one at index 0 included, through fileNameFromBytes.
 */
#include <QByteArray>

#include "file/program_arguments.hpp"
#include "fileio/file_names.hpp"

namespace pctfile {

QStringList programArguments(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << fileio::fileNameFromBytes(QByteArray(argv[i]));
  return arguments;
}

}  // namespace pctfile
