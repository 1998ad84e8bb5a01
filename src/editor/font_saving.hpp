#pragma once

#include <QString>

#include "file/file_access.hpp"
#include "fonts/bitmap_font.hpp"
#include "fonts/user_fonts.hpp"
#include "model/result.hpp"

// "Сохранить как..." of the font editor without its window: a font saved as NAME.bdf into
// the user's fonts folder (pctfile::userFontsFolder()), from where every "Шрифт:" list, pct
// fonts and --font NAME offer it as NAME.
namespace editor {

enum class FontSaveErrorKind {
  kBadName,           // `badName` says why
  kExists,            // a font of that name is there and replacing was not asked for
  kCannotMakeFolder,  // the folder cannot be made (systemError)
  kCannotWrite,       // `fileError` says why; a file that was there is as it was
};

struct FontSaveError : model::Error<FontSaveErrorKind> {
  fonts::FontNameError badName{};
  pctfile::FileError fileError{};
  friend bool operator==(const FontSaveError&, const FontSaveError&) = default;
};

struct FontSaveTarget {
  QString file;         // NAME.bdf in the folder
  bool exists = false;  // a file of that name is there: ask before replacing it
};

// NAME checked against fonts::checkFontName() and looked up in `folder`. Nothing is made.
model::Result<FontSaveTarget, FontSaveError> fontSaveTarget(const QString& folder,
                                                            const QString& name);

// Writes `font` as NAME.bdf into `folder`, making the folder where it is missing, with NAME
// as its family. A file of that name is replaced only when `replace` (the user said yes),
// and then only once the new file is whole (pctfile::writeFileSafely()): a failed write
// leaves nothing half written.
model::Status<FontSaveError> saveFontAs(fonts::BitmapFont font, const QString& folder,
                                        const QString& name, bool replace);

}  // namespace editor
