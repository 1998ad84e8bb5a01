#include <dirent.h>
#include <sys/stat.h>

#include <QStringList>
#include <memory>

#include "file/dialog_names.hpp"
#include "fileio/file_names.hpp"

namespace pctfile {

using fileio::fileNameBytes;
using fileio::fileNameFromBytes;

namespace {

// The names in `folder` (the system's bytes) as fileNameFromBytes() gives them, without
// "." and ".."; empty where the folder cannot be read.
QStringList folderEntries(const QByteArray& folder) {
  QStringList names;
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(
      ::opendir(folder.isEmpty() ? "." : folder.constData()), &::closedir);
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir.get())) {
    const QByteArray name(entry->d_name);
    if (name == "." || name == "..") continue;
    names << fileNameFromBytes(name);
  }
  return names;
}

// Whether `entry` is what a dialog shows or gives for it: itself, its bytes decoded as Qt
// decodes them (U+FFFD for what is not UTF-8), or readableFileName() of it.
bool dialogNameMatches(const QString& entry, const QString& shown) {
  return entry == shown || QString::fromUtf8(fileNameBytes(entry)) == shown ||
         fileio::readableFileName(entry) == shown;
}

bool exists(const QString& path) {
  struct stat info {};
  return ::lstat(fileNameBytes(path).constData(), &info) == 0;
}

// Whether Qt's decoding or the readable form could have made `part` from another name.
bool mayStandForAnother(const QString& part) {
  return part.contains(QChar::ReplacementCharacter) || part.contains(QStringLiteral("\\x"));
}

}  // namespace

QString recoverDialogName(const QString& path) {
  if (path.isEmpty() || exists(path)) return path;
  const QStringList parts = path.split(QLatin1Char('/'));
  QString recovered;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (i > 0) recovered += QLatin1Char('/');
    QString part = parts[i];
    if (!part.isEmpty() && mayStandForAnother(part) && !exists(recovered + part)) {
      // The folder so far: "" (the working folder) before the first part, "/" after the
      // empty part of an absolute path.
      QStringList matches;
      for (const QString& entry : folderEntries(fileNameBytes(recovered))) {
        if (dialogNameMatches(entry, part)) matches << entry;
      }
      if (matches.size() == 1) part = matches.front();
    }
    recovered += part;
  }
  return recovered;
}

}  // namespace pctfile
