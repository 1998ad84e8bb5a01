#include "editor/recent_sets.hpp"

#include <QDir>
#include <QFileInfo>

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

void RecentSets::add(const QString& path) {
  if (path.isEmpty()) return;
  QStringList list = settings_.value(kKey).toStringList();
  list.prepend(path);
  settings_.setValue(kKey, normalized(list));
}

QStringList RecentSets::paths() const { return normalized(settings_.value(kKey).toStringList()); }

void RecentSets::clear() { settings_.remove(kKey); }

}  // namespace editor
