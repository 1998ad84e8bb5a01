#include "editor/picture_operations.hpp"

#include "model/picture_transforms.hpp"

namespace editor {

model::LedGrid applied(PictureOperation operation, const model::LedGrid& grid) {
  using model::ShiftDirection;
  switch (operation) {
    case PictureOperation::kShiftLeft:
      return model::shifted(grid, ShiftDirection::kLeft);
    case PictureOperation::kShiftRight:
      return model::shifted(grid, ShiftDirection::kRight);
    case PictureOperation::kShiftUp:
      return model::shifted(grid, ShiftDirection::kUp);
    case PictureOperation::kShiftDown:
      return model::shifted(grid, ShiftDirection::kDown);
    case PictureOperation::kFlipHorizontally:
      return model::flippedHorizontally(grid);
    case PictureOperation::kFlipVertically:
      return model::flippedVertically(grid);
    case PictureOperation::kInvert:
      return model::inverted(grid);
  }
  return grid;
}

Step operationStep(PictureOperation operation) {
  switch (operation) {
    case PictureOperation::kShiftLeft:
      return Step::kShiftLeft;
    case PictureOperation::kShiftRight:
      return Step::kShiftRight;
    case PictureOperation::kShiftUp:
      return Step::kShiftUp;
    case PictureOperation::kShiftDown:
      return Step::kShiftDown;
    case PictureOperation::kFlipHorizontally:
      return Step::kFlipHorizontally;
    case PictureOperation::kFlipVertically:
      return Step::kFlipVertically;
    case PictureOperation::kInvert:
      return Step::kInvert;
  }
  return Step::kInvert;
}

}  // namespace editor
