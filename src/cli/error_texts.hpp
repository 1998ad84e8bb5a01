#pragma once

#include <QString>
#include <optional>

#include "exchange/errors.hpp"
#include "exchange/pixel_rule.hpp"
#include "file/file_access.hpp"
#include "fonts/font_error.hpp"
#include "import/bitmap.hpp"

// pct's words for the libraries' error kinds, one function per error type. The texts name
// no file: the caller puts the file's name in front. `what` says which file it is
// ("the sheet").
namespace cli {

QString fileErrorText(const pctfile::FileError& error, const QString& what);
QString bitmapErrorText(const bmp::LoadError& error,
                        const QString& what = QStringLiteral("the file"));
// For a picture or a sheet that could not be read or written.
QString imageErrorText(const exchange::ImageError& error, const QString& what);

// For a font that could not be used. `mayBeAName`: the argument could have been a font's
// name, so a missing file says where the names are.
QString fontErrorText(const fonts::FontError& error, bool mayBeAName = false);

// One line for a picture that lit nothing though many of its pixels are dark: drawn in
// dark grey or anti-aliased rather than in pure black. Nothing otherwise.
std::optional<QString> darkPixelsWarning(const exchange::PixelTally& tally);

}  // namespace cli
