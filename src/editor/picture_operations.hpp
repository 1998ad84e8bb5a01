#pragma once

#include <QString>
#include <array>

#include "editor/step_names.hpp"
#include "model/image_set.hpp"

// The whole-picture edits of the menu "Правка", by name; the pictures themselves are
// changed by the model's transforms, which `pct` calls too.
namespace editor {

// An operation is its own history step: the item's text and the step's name are one.
class PictureOperation {
 public:
  static const PictureOperation kShiftLeft;
  static const PictureOperation kShiftRight;
  static const PictureOperation kShiftUp;
  static const PictureOperation kShiftDown;
  static const PictureOperation kFlipHorizontally;
  static const PictureOperation kFlipVertically;
  static const PictureOperation kInvert;

  Step step() const { return step_; }
  // The menu item's text: its step's name.
  QString name() const { return stepName(step_); }
  model::LedGrid applied(const model::LedGrid& grid) const { return transform_(grid); }
  friend bool operator==(const PictureOperation& a, const PictureOperation& b) {
    return a.step_ == b.step_;
  }

 private:
  using Transform = model::LedGrid (*)(const model::LedGrid&);
  constexpr PictureOperation(Step step, Transform transform) : step_(step), transform_(transform) {}

  Step step_;
  Transform transform_;
};

// In the menu's order.
extern const std::array<PictureOperation, 7> kPictureOperations;

inline model::LedGrid applied(PictureOperation operation, const model::LedGrid& grid) {
  return operation.applied(grid);
}
inline QString operationName(PictureOperation operation) { return operation.name(); }

}  // namespace editor
