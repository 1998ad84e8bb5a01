#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <array>

#include "exchange/errors.hpp"
#include "exchange/image_files.hpp"
#include "exchange/pixel_rule.hpp"
#include "model/image_set.hpp"

// All 66 pictures as one image to edit in a pixel editor: 44 pixels wide, slot s in
// rows 8s to 8s + 7, black where an LED is lit, white where it is dark. One picture
// alone is drawn the same way, 44 x 8.
namespace exchange {

inline constexpr QSize kMatrixSize{model::kColumns, model::kRows};
inline constexpr QSize kSheetSize{model::kColumns, model::kRows* model::kSlotCount};  // 44 x 528

using SlotGrids = std::array<model::LedGrid, model::kSlotCount>;

// One picture, one pixel per LED.
QImage matrixImage(const model::LedGrid& grid);
QImage sheetImage(const model::ImageSet& set);

// Reads a sheet of exactly 44 x 528 pixels. A PNG is read through Qt under the pixel
// rule, counting its pixels into `tally`. A BMP goes through the editor's own decoder
// and its rule (pure black), so it takes only the default rule and counts nothing.
Result<SlotGrids> readSheet(const QByteArray& path, ImageKind kind, const PixelRule& rule,
                            PixelTally& tally);

}  // namespace exchange
