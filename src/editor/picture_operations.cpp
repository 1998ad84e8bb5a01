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

QString operationName(PictureOperation operation) {
  switch (operation) {
    case PictureOperation::kShiftLeft:
      return QStringLiteral("Сдвинуть влево");
    case PictureOperation::kShiftRight:
      return QStringLiteral("Сдвинуть вправо");
    case PictureOperation::kShiftUp:
      return QStringLiteral("Сдвинуть вверх");
    case PictureOperation::kShiftDown:
      return QStringLiteral("Сдвинуть вниз");
    case PictureOperation::kFlipHorizontally:
      return QStringLiteral("Отразить по горизонтали");
    case PictureOperation::kFlipVertically:
      return QStringLiteral("Отразить по вертикали");
    case PictureOperation::kInvert:
      return QStringLiteral("Инвертировать");
  }
  return {};
}

}  // namespace editor
