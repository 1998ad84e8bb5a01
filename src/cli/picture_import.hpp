#pragma once

#include <QString>

#include "cli/image_files.hpp"
#include "cli/pixel_rule.hpp"
#include "cli/result.hpp"
#include "model/image_set.hpp"

namespace cli {

// One picture into 352 LED states: the top-left 44 x 8 pixels under pct's pixel rule,
// every position outside the picture dark. A BMP goes through the editor's decoder.
Result<model::LedGrid> importPicture(const QString& path, ImageKind kind, const PixelRule& rule,
                                     PixelTally& tally);

}  // namespace cli
