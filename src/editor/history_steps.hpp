#pragma once

#include <QUndoCommand>
#include <memory>
#include <optional>
#include <vector>

#include "editor/slot_picture_change.hpp"
#include "model/image_store.hpp"

// The steps of the picture history. A step records the pictures before and after; the
// session has already made the change when it pushes the step, so the first redo() changes
// nothing. Undoing or redoing a step of another slot first goes to that slot, as a click
// on its list entry would. Steps are named from `stepName()`.
namespace editor {

// A press, and the LEDs that the same drag stroke paints after it.
class PressCommand final : public QUndoCommand {
 public:
  PressCommand(model::ImageStore& store, const SlotPictureChange& change, int stroke);
  void redo() override;
  void undo() override;
  int id() const override;
  // Joins a later part of the same stroke in the same slot; the step becomes "Рисование".
  bool mergeWith(const QUndoCommand* other) override;

 private:
  model::ImageStore& store_;
  SlotPictureChange change_;
  const int stroke_;
};

// Some slots' pictures change: every step but a press.
class PicturesCommand final : public QUndoCommand {
 public:
  // An edit of the current slot's grid. Undo and redo show that slot and change its grid
  // alone, as the edit did: its stored picture, which a paste from it reads, waits until
  // the slot is left.
  static std::unique_ptr<PicturesCommand> ofGrid(const QString& name, model::ImageStore& store,
                                                 const SlotPictureChange& change);
  // The stored pictures of several slots, the current one's too. Undo then shows
  // `shownBefore` and redo `shownAfter`; without them the current slot stays.
  static std::unique_ptr<PicturesCommand> ofStoredPictures(
      const QString& name, model::ImageStore& store, std::vector<SlotPictureChange> changes,
      std::optional<model::SlotIndex> shownBefore = std::nullopt,
      std::optional<model::SlotIndex> shownAfter = std::nullopt);
  void redo() override { put(&SlotPictureChange::after, shownAfter_); }
  void undo() override { put(&SlotPictureChange::before, shownBefore_); }

 private:
  PicturesCommand(const QString& name, model::ImageStore& store,
                  std::vector<SlotPictureChange> changes,
                  std::optional<model::SlotIndex> shownBefore,
                  std::optional<model::SlotIndex> shownAfter, bool gridOnly);
  void put(PackedGrid SlotPictureChange::*state, std::optional<model::SlotIndex> shown);

  model::ImageStore& store_;
  const std::vector<SlotPictureChange> changes_;
  const std::optional<model::SlotIndex> shownBefore_;
  const std::optional<model::SlotIndex> shownAfter_;
  const bool gridOnly_;
};

}  // namespace editor
