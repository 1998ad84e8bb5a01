/*
 * Runs picture changes and turns those that alter the current slot's grid into undo steps. The
 * slot and grid are noted before the callback runs; push() then compares the result and gives the
 * stack a step. The number in stroke_ decides which neighbouring steps join into one.
 */
#include "editor/picture_history.hpp"

namespace editor {
namespace {

constexpr int kStrokeCommandId = 1;

class PictureStep : public QUndoCommand {
 public:
  PictureStep(model::ImageStore& store, model::SlotIndex slot, const PackedGrid& before,
              const PackedGrid& after, int stroke)
      : store_(store), slot_(slot), before_(before), after_(after), stroke_(stroke) {}

  // The change has been made when the step is pushed: the first redo has nothing to do.
  void redo() override {
    if (done_) put(after_);
    done_ = true;
  }
  void undo() override { put(before_); }

  // Qt tries a merge only between equal ids other than -1, so steps with stroke 0 stay apart.
  int id() const override { return stroke_ > 0 ? kStrokeCommandId : -1; }
  bool mergeWith(const QUndoCommand* other) override {
    const auto* next = static_cast<const PictureStep*>(other);
    if (next->stroke_ != stroke_ || next->slot_ != slot_) return false;
    // before_ is kept, so one undo takes back the whole stroke.
    after_ = next->after_;
    return true;
  }

 private:
  void put(const PackedGrid& grid) {
    if (store_.currentSlot() != slot_) store_.selectSlot(slot_);
    store_.setGrid(unpack(grid));
  }

  model::ImageStore& store_;
  const model::SlotIndex slot_;
  const PackedGrid before_;
  PackedGrid after_;
  const int stroke_;  // 0 for a step that joins nothing
  bool done_ = false;
};

}  // namespace

PackedGrid pack(const model::LedGrid& grid) {
  PackedGrid packed;
  for (model::LedNumber n = 0; n < model::kLedCount; ++n) packed[n] = grid[n];
  return packed;
}

model::LedGrid unpack(const PackedGrid& packed) {
  model::LedGrid grid;
  for (model::LedNumber n = 0; n < model::kLedCount; ++n) grid[n] = packed[n];
  return grid;
}

PictureHistory::PictureHistory(model::ImageStore& store) : store_(store) {
  // Qt accepts a limit only while the stack is empty; past it, the oldest steps are dropped.
  stack_.setUndoLimit(kHistoryLimit);
}

bool PictureHistory::record(const std::function<void()>& change) {
  const model::SlotIndex slot = store_.currentSlot();
  const model::LedGrid before = store_.grid();
  change();
  return push(before, slot, 0);
}

bool PictureHistory::recordStroke(bool pressStartsStroke, const std::function<void()>& change) {
  // The first press gets 1, which leaves 0 to record().
  if (pressStartsStroke) ++stroke_;
  const model::SlotIndex slot = store_.currentSlot();
  const model::LedGrid before = store_.grid();
  change();
  return push(before, slot, stroke_);
}

bool PictureHistory::push(const model::LedGrid& before, model::SlotIndex slot, int stroke) {
  // After a move to another slot the two grids would belong to different pictures, so no step is
  // made.
  if (store_.grid() == before || store_.currentSlot() != slot) return false;
  // The stack owns the step and calls its redo() during the push, which done_ absorbs.
  stack_.push(new PictureStep(store_, slot, pack(before), pack(store_.grid()), stroke));
  return true;
}

}  // namespace editor
