#include "editor/history_steps.hpp"

#include "editor/step_names.hpp"

namespace editor {
namespace {

constexpr int kStrokeCommandId = 1;

// The slot is shown first, so the picture goes onto its grid.
void putOnGrid(model::ImageStore& store, model::SlotIndex slot, const PackedGrid& picture) {
  if (store.currentSlot() != slot) store.selectSlot(slot);
  store.setGrid(unpack(picture));
}

}  // namespace

PressCommand::PressCommand(model::ImageStore& store, const SlotPictureChange& change, int stroke)
    : QUndoCommand(stepName(Step::kPress)), store_(store), change_(change), stroke_(stroke) {}

void PressCommand::redo() { putOnGrid(store_, change_.slot, change_.after); }

void PressCommand::undo() { putOnGrid(store_, change_.slot, change_.before); }

int PressCommand::id() const { return kStrokeCommandId; }

bool PressCommand::mergeWith(const QUndoCommand* other) {
  const auto* next = static_cast<const PressCommand*>(other);
  if (next->stroke_ != stroke_ || next->change_.slot != change_.slot) return false;
  change_.after = next->change_.after;
  setText(stepName(Step::kStroke));
  return true;
}

std::unique_ptr<PicturesCommand> PicturesCommand::ofGrid(const QString& name,
                                                         model::ImageStore& store,
                                                         const SlotPictureChange& change) {
  return std::unique_ptr<PicturesCommand>(
      new PicturesCommand(name, store, {change}, change.slot, change.slot, true));
}

std::unique_ptr<PicturesCommand> PicturesCommand::ofStoredPictures(
    const QString& name, model::ImageStore& store, std::vector<SlotPictureChange> changes,
    std::optional<model::SlotIndex> shownBefore, std::optional<model::SlotIndex> shownAfter) {
  return std::unique_ptr<PicturesCommand>(
      new PicturesCommand(name, store, std::move(changes), shownBefore, shownAfter, false));
}

PicturesCommand::PicturesCommand(const QString& name, model::ImageStore& store,
                                 std::vector<SlotPictureChange> changes,
                                 std::optional<model::SlotIndex> shownBefore,
                                 std::optional<model::SlotIndex> shownAfter, bool gridOnly)
    : QUndoCommand(name),
      store_(store),
      changes_(std::move(changes)),
      shownBefore_(shownBefore),
      shownAfter_(shownAfter),
      gridOnly_(gridOnly) {}

void PicturesCommand::put(PackedGrid SlotPictureChange::*state,
                          std::optional<model::SlotIndex> shown) {
  if (gridOnly_) {
    putOnGrid(store_, changes_.front().slot, changes_.front().*state);
    return;
  }
  auto pictures = store_.pictures();
  for (const SlotPictureChange& change : changes_) pictures[change.slot] = unpack(change.*state);
  store_.setPictures(pictures);
  // The pictures are in place, the current one on the grid too: storing it on the way is
  // harmless.
  if (shown && store_.currentSlot() != *shown) store_.selectSlot(*shown);
}

}  // namespace editor
