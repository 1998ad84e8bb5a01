/*
 * Puts pct's words on the exchange library's picture functions: a name without a known extension
 * becomes a message quoting it, and a failed save is worded by imageErrorText.
 */
#include "cli/image_io.hpp"

#include "cli/error_texts.hpp"
#include "cli/native_names.hpp"

namespace cli {

Result<ImageKind> imageKindOf(const QString& path) {
  if (const std::optional<ImageKind> kind = exchange::imageKindOf(path)) return *kind;
  return QStringLiteral("\"%1\" does not end in .bmp or .png").arg(path);
}

Status saveImage(const QString& path, const QImage& image, ImageKind kind, const QString& what) {
  const exchange::Status saved = exchange::saveImage(nativeName(path), image, kind);
  if (!saved) return imageErrorText(saved.error(), what);
  return model::Done{};
}

}  // namespace cli
