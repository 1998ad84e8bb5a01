#include "editor/recent_sets.hpp"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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

QString userSettingsPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/ZEDAvozazu/ZEDAvozazu.ini");
}

std::unique_ptr<QSettings> openUserSettings() {
  const QString path = userSettingsPath();
  const QFileInfo file(path);
  if (file.exists() && !file.isFile()) return nullptr;
  return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

QStringList RecentSets::stored() const {
  return settings_ ? settings_->value(kKey).toStringList() : paths_;
}

void RecentSets::store(const QStringList& paths) {
  if (settings_) {
    settings_->setValue(kKey, paths);
  } else {
    paths_ = paths;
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
