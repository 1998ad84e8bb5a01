/*
 * Pairs each whole-picture edit's history step with the model function that performs it, then
 * lists the pairs for the menu. Applying an operation is one call through a plain function
 * pointer, which returns a new grid.
 */
#include "editor/picture_operations.hpp"

#include "model/picture_transforms.hpp"

namespace editor {
namespace {

// The direction is a template argument because an operation stores a pointer to a function of the
// grid alone; a lambda capturing the direction would not convert to one.
template <model::ShiftDirection direction>
model::LedGrid shiftedTo(const model::LedGrid& grid) {
  return model::shifted(grid, direction);
}

}  // namespace

const PictureOperation PictureOperation::kShiftLeft{Step::kShiftLeft,
                                                    shiftedTo<model::ShiftDirection::kLeft>};
const PictureOperation PictureOperation::kShiftRight{Step::kShiftRight,
                                                     shiftedTo<model::ShiftDirection::kRight>};
const PictureOperation PictureOperation::kShiftUp{Step::kShiftUp,
                                                  shiftedTo<model::ShiftDirection::kUp>};
const PictureOperation PictureOperation::kShiftDown{Step::kShiftDown,
                                                    shiftedTo<model::ShiftDirection::kDown>};
const PictureOperation PictureOperation::kFlipHorizontally{Step::kFlipHorizontally,
                                                           model::flippedHorizontally};
const PictureOperation PictureOperation::kFlipVertically{Step::kFlipVertically,
                                                         model::flippedVertically};
const PictureOperation PictureOperation::kInvert{Step::kInvert, model::inverted};

// These are copies, yet they still compare equal to the constants, since equality looks only at
// the step.
const std::array<PictureOperation, 7> kPictureOperations = {
    PictureOperation::kShiftLeft,        PictureOperation::kShiftRight,
    PictureOperation::kShiftUp,          PictureOperation::kShiftDown,
    PictureOperation::kFlipHorizontally, PictureOperation::kFlipVertically,
    PictureOperation::kInvert,
};

}  // namespace editor
