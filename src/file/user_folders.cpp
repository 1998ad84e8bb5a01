/*
 * Builds the paths of the settings file, recovery folder and fonts folder. Each lookup tries the
 * portable folder first and takes a QStandardPaths location only when that is empty; nothing is
 * cached, so portable.txt is looked for again on each call.
 */
#include "file/user_folders.hpp"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace pctfile {
namespace {

// The editor's application name (ui/main.cpp): pct, whose own name differs, finds the
// editor's folders by it.
const QString kEditorName = QStringLiteral("ZEDAvozazu");

QString portableFolder() {
  // Before the application object exists the program's folder is unknown, so the lookups give the
  // system's folders even beside a portable.txt.
  return QCoreApplication::instance() ? portableDataFolder(QCoreApplication::applicationDirPath())
                                      : QString();
}

}  // namespace

QString portableDataFolder(const QString& programFolder) {
  // An empty folder would otherwise test "/portable.txt" at the root.
  if (programFolder.isEmpty() || !QFileInfo(programFolder + QStringLiteral("/portable.txt")).isFile())
    return {};
  return programFolder + QStringLiteral("/data");
}

QString userSettingsFile() {
  if (const QString portable = portableFolder(); !portable.isEmpty())
    return portable + u'/' + kEditorName + QStringLiteral(".ini");
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
         kEditorName + u'/' + kEditorName + QStringLiteral(".ini");
}

QString recoveryFolder() {
  if (const QString portable = portableFolder(); !portable.isEmpty())
    return portable + QStringLiteral("/recovery");
  // Unlike the generic locations, this one already contains the running application's name, so it
  // differs between programs.
  return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
         QStringLiteral("/recovery");
}

QString userFontsFolder() {
  if (const QString portable = portableFolder(); !portable.isEmpty())
    return portable + QStringLiteral("/fonts");
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' +
         kEditorName + QStringLiteral("/fonts");
}

}  // namespace pctfile
