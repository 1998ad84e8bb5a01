#pragma once

#include <QString>

#include "file/file_access.hpp"
#include "import/bitmap.hpp"

// pct's words for the libraries' error kinds, one function per error type. The texts name
// no file: the caller puts the file's name in front. `what` says which file it is
// ("the sheet").
namespace cli {

QString fileErrorText(const pctfile::FileError& error, const QString& what);
QString bitmapErrorText(const bmp::LoadError& error,
                        const QString& what = QStringLiteral("the file"));

}  // namespace cli
