#pragma once

#include <QString>
#include <array>

#include "editor/step_names.hpp"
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
// The operation's step in the history.
Step operationStep(PictureOperation operation);
// The menu item's text: its step's name.
inline QString operationName(PictureOperation operation) {
  return stepName(operationStep(operation));
}

}  // namespace editor
