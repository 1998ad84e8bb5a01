#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "cli/image_files.hpp"
#include "cli/result.hpp"
#include "cli/slot_pictures.hpp"

// All 66 pictures as one image to edit in a pixel editor: 44 pixels wide, slot s in
// rows 8s to 8s + 7, black where an LED is lit, white where it is dark.
namespace cli {

inline constexpr QSize kSheetSize{model::kColumns, model::kRows* model::kSlotCount};  // 44 x 528

QImage sheetImage(const model::ImageSet& set);

// Reads a sheet of exactly 44 x 528 pixels: a BMP through the editor's own decoder, a
// PNG through Qt. Each pixel lights its LED under the editor's import rule.
Result<SlotGrids> readSheet(const QString& path, ImageKind kind);

QString wrongSheetSizeText(int width, int height);

}  // namespace cli
