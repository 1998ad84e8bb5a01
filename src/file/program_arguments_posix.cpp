#include <QByteArray>

#include "file/file_names.hpp"
#include "file/program_arguments.hpp"

namespace pctfile {

QStringList programArguments(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << fileNameFromBytes(QByteArray(argv[i]));
  return arguments;
}

}  // namespace pctfile
