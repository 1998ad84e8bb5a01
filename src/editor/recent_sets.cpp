#include "editor/recent_sets.hpp"

#include <QDir>
#include <QFileInfo>
#include <QVariantList>

#include "file/user_folders.hpp"
#include "fileio/file_names.hpp"

namespace editor {
namespace {

const QString kKey = QStringLiteral("recentSets");

QStringList normalized(const QStringList& paths) {
  QStringList out;
  for (const QString& path : paths) {
    if (path.isEmpty()) continue;
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!out.contains(absolute)) out.append(absolute);
    if (out.size() == RecentSets::kLimit) break;
  }
  return out;
}

}  // namespace

QString userSettingsPath() { return pctfile::userSettingsFile(); }

std::unique_ptr<QSettings> openUserSettings() {
  const QString path = userSettingsPath();
  const QFileInfo file(path);
  if (file.exists() && !file.isFile()) return nullptr;
  return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

// A settings file holds text as UTF-8, which has no room for a name's bytes that are not
// UTF-8: a list with such a name keeps it as its bytes; any other list is text, as it
// always was.
QStringList RecentSets::stored() const {
  if (!settings_) return paths_;
  const QVariant value = settings_->value(kKey);
  // One path alone is read back as a string, which toList() would split into characters.
  if (value.typeId() != QMetaType::QVariantList) return value.toStringList();
  QStringList paths;
  for (const QVariant& entry : value.toList()) {
    paths << (entry.typeId() == QMetaType::QByteArray
                  ? fileio::fileNameFromBytes(entry.toByteArray())
                  : entry.toString());
  }
  return paths;
}

void RecentSets::store(const QStringList& paths) {
  if (!settings_) {
    paths_ = paths;
    return;
  }
  QVariantList entries;
  bool bytes = false;
  for (const QString& path : paths) {
    const QByteArray name = fileio::fileNameBytes(path);
    // UTF-8 text keeps it exactly unless it holds bytes that are not UTF-8.
    if (QString::fromUtf8(name) == path) {
      entries << path;
    } else {
      entries << name;
      bytes = true;
    }
  }
  if (bytes) {
    settings_->setValue(kKey, entries);
  } else {
    settings_->setValue(kKey, paths);
  }
}

void RecentSets::add(const QString& path) {
  if (path.isEmpty()) return;
  QStringList list = stored();
  list.prepend(path);
  store(normalized(list));
}

void RecentSets::remove(const QString& path) {
  QStringList list = normalized(stored());
  if (list.removeAll(normalized({path}).value(0)) > 0) store(list);
}

QStringList RecentSets::paths() const { return normalized(stored()); }

void RecentSets::clear() {
  if (settings_) settings_->remove(kKey);
  paths_.clear();
}

}  // namespace editor
