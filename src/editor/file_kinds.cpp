#include "editor/file_kinds.hpp"

#include <QFileInfo>

#include "exchange/image_files.hpp"
#include "exchange/sheet.hpp"
#include "fileio/file_names.hpp"

namespace editor {

FileKind fileKindOf(const QStringList& paths, FileOrigin origin) {
  if (paths.size() != 1) return FileKind::kNotOne;
  if (paths.front().isEmpty()) return FileKind::kNotLocal;
  const QString& path = paths.front();
  // The set's own open says why anything else is not a set.
  if (origin == FileOrigin::kSetName) return FileKind::kSet;
  const QFileInfo info(path);
  if (info.isDir()) return FileKind::kFolder;
  if (info.suffix().compare(QLatin1String("pct"), Qt::CaseInsensitive) == 0) return FileKind::kSet;
  const std::optional<QSize> size = exchange::pictureSize(fileio::fileNameBytes(path));
  // The size `pct export` writes, in a format `pct import` reads: a whole set.
  if (size && *size == exchange::kSheetSize && exchange::imageKindOf(path)) return FileKind::kSheet;
  // One no reader knows is refused with the reader's reason.
  return FileKind::kPicture;
}

}  // namespace editor
