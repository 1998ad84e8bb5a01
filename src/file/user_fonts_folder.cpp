#include "file/user_fonts_folder.hpp"

#include <QStandardPaths>

namespace pctfile {

QString userFontsFolder() {
  // The editor's application name (ui/main.cpp), under which its local data folder lies.
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/ZEDAvozazu/fonts");
}

}  // namespace pctfile
