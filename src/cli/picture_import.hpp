#pragma once

#include <QString>

#include "cli/image_files.hpp"
#include "cli/result.hpp"
#include "model/image_set.hpp"

namespace cli {

// One picture into 352 LED states as the editor's import takes it: the top-left 44 x 8
// pixels, pure black lit, everything else and every position outside the picture dark.
// A BMP goes through the editor's decoder and carries its error texts.
Result<model::LedGrid> importPicture(const QString& path, ImageKind kind);

// What pct says of a BMP the decoder refused.
QString bitmapErrorText(const bmp::LoadError& error);

}  // namespace cli
