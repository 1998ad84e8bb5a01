#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "cli/image_files.hpp"
#include "cli/pixel_rule.hpp"
#include "cli/result.hpp"
#include "cli/slot_pictures.hpp"

// All 66 pictures as one image to edit in a pixel editor: 44 pixels wide, slot s in
// rows 8s to 8s + 7, black where an LED is lit, white where it is dark.
namespace cli {

inline constexpr QSize kSheetSize{model::kColumns, model::kRows* model::kSlotCount};  // 44 x 528

QImage sheetImage(const model::ImageSet& set);

// Reads a sheet of exactly 44 x 528 pixels. A PNG is read through Qt under pct's pixel
// rule, counting its pixels into `tally`. A BMP goes through the editor's own decoder
// and its rule (pure black), so it takes only the default rule and counts nothing.
Result<SlotGrids> readSheet(const QString& path, ImageKind kind, const PixelRule& rule,
                            PixelTally& tally);

QString wrongSheetSizeText(int width, int height);

}  // namespace cli
