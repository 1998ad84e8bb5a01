#pragma once

#include <QString>
#include <array>

#include "model/image_set.hpp"

// The whole-picture edits of the menu "Правка", by name; the pictures themselves are
// changed by the model's transforms, which `pct` calls too.
namespace editor {

enum class PictureOperation {
  kShiftLeft,
  kShiftRight,
  kShiftUp,
  kShiftDown,
  kFlipHorizontally,
  kFlipVertically,
  kInvert,
};

// In the menu's order.
inline constexpr std::array<PictureOperation, 7> kPictureOperations = {
    PictureOperation::kShiftLeft,        PictureOperation::kShiftRight,
    PictureOperation::kShiftUp,          PictureOperation::kShiftDown,
    PictureOperation::kFlipHorizontally, PictureOperation::kFlipVertically,
    PictureOperation::kInvert,
};

model::LedGrid applied(PictureOperation operation, const model::LedGrid& grid);
// The menu item's text, which is also the name of its undo step.
QString operationName(PictureOperation operation);

}  // namespace editor
