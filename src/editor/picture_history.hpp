#pragma once

#include <QUndoStack>
#include <bitset>
#include <functional>

#include "model/image_store.hpp"

// Undo and redo over every change of a picture, on Qt's undo stack. A step remembers
// its slot and the grid before and after; undoing a step of another slot first selects
// that slot as a click on its list entry would, then puts the grid back.
namespace editor {

inline constexpr int kHistoryLimit = 1000;

// 44 bytes instead of 352 bools: a full history stays small.
using PackedGrid = std::bitset<model::kLedCount>;
PackedGrid pack(const model::LedGrid& grid);
model::LedGrid unpack(const PackedGrid& packed);

class PictureHistory {
 public:
  explicit PictureHistory(model::ImageStore& store);

  // Runs `change` on the store and records one step when the current slot's grid
  // changed. Returns whether it did.
  bool record(const std::function<void()>& change);
  // The same for a drag stroke: the press starts a stroke, and every later change of the
  // same stroke joins its step.
  bool recordStroke(bool pressStartsStroke, const std::function<void()>& change);

  // A new set: nothing to undo or redo.
  void clear() { stack_.clear(); }

  QUndoStack& stack() { return stack_; }

 private:
  bool push(const model::LedGrid& before, model::SlotIndex slot, int stroke);

  model::ImageStore& store_;
  QUndoStack stack_;
  int stroke_ = 0;  // the number of the stroke under way
};

}  // namespace editor
