#include "editor/font_saving.hpp"

#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "fileio/file_names.hpp"
#include "fonts/bdf_writer.hpp"

namespace editor {
namespace {

FontSaveError saveError(FontSaveErrorKind kind, int systemError = 0) {
  FontSaveError error;
  error.kind = kind;
  error.systemError = systemError;
  return error;
}

}  // namespace

model::Result<FontSaveTarget, FontSaveError> fontSaveTarget(const QString& folder,
                                                            const QString& name) {
  const std::string utf8 = name.toStdString();
  if (const model::Status<fonts::FontNameError> checked = fonts::checkFontName(utf8); !checked) {
    FontSaveError error = saveError(FontSaveErrorKind::kBadName);
    error.badName = checked.error();
    return error;
  }
  FontSaveTarget target;
  target.file = folder + QLatin1Char('/') + name + QString::fromUtf8(fonts::kUserFontExtension);
  const QFileInfo info(target.file);
  target.exists = info.exists() || info.isSymLink();
  return target;
}

model::Status<FontSaveError> saveFontAs(fonts::BitmapFont font, const QString& folder,
                                        const QString& name, bool replace) {
  const model::Result<FontSaveTarget, FontSaveError> target = fontSaveTarget(folder, name);
  if (!target) return target.error();
  if (target->exists && !replace) return saveError(FontSaveErrorKind::kExists);
  std::error_code made;
  // From UTF-8, so that Windows makes the folder its wide name says.
  const QByteArray folderBytes = fileio::fileNameBytes(folder);
  std::filesystem::create_directories(
      std::filesystem::path(std::u8string(folderBytes.begin(), folderBytes.end())), made);
  if (made)
    return saveError(FontSaveErrorKind::kCannotMakeFolder, made.default_error_condition().value());

  font.family = name.toStdString();
  const model::Status<pctfile::FileError> written =
      pctfile::writeFileSafely(fileio::fileNameBytes(target->file), [&font] {
        const std::string bytes = fonts::bdfBytes(font);
        return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
      });
  if (!written) {
    FontSaveError error = saveError(FontSaveErrorKind::kCannotWrite);
    error.fileError = written.error();
    return error;
  }
  return model::Done{};
}

}  // namespace editor
