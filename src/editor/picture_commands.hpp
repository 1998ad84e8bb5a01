#pragma once

#include <QUndoCommand>
#include <bitset>
#include <vector>

#include "editor/picture_operations.hpp"
#include "model/image_store.hpp"

// The steps of the picture history, one command kind per kind of action, each named as
// the menu "Правка" shows it. A step records the pictures before and after; the session
// has already made the change when it pushes the step, so the first redo() changes
// nothing. Undoing or redoing a step of another slot first goes to that slot, as a click
// on its list entry would.
namespace editor {

inline constexpr int kHistoryLimit = 1000;

// 44 bytes instead of 352 bools: a full history stays small.
using PackedGrid = std::bitset<model::kLedCount>;
PackedGrid pack(const model::LedGrid& grid);
model::LedGrid unpack(const PackedGrid& packed);

// One slot's picture before and after.
struct SlotPictureChange {
  model::SlotIndex slot = 0;
  PackedGrid before;
  PackedGrid after;
};

class SlotPictureCommand : public QUndoCommand {
 public:
  void redo() override { put(change_.after); }
  void undo() override { put(change_.before); }

 protected:
  SlotPictureCommand(const QString& name, model::ImageStore& store,
                     const SlotPictureChange& change);
  void put(const PackedGrid& picture);

  model::ImageStore& store_;
  SlotPictureChange change_;
};

// A press, and the LEDs that the same drag stroke paints after it.
class PressCommand final : public SlotPictureCommand {
 public:
  PressCommand(model::ImageStore& store, const SlotPictureChange& change, int stroke);
  int id() const override;
  // Joins a later part of the same stroke in the same slot; the step becomes "Рисование".
  bool mergeWith(const QUndoCommand* other) override;

 private:
  const int stroke_;
};

class ClearCommand final : public SlotPictureCommand {
 public:
  ClearCommand(model::ImageStore& store, const SlotPictureChange& change)
      : SlotPictureCommand(QStringLiteral("Очистить"), store, change) {}
};

class PasteCommand final : public SlotPictureCommand {
 public:
  PasteCommand(model::ImageStore& store, const SlotPictureChange& change)
      : SlotPictureCommand(QStringLiteral("Вставить"), store, change) {}
};

class ImportCommand final : public SlotPictureCommand {
 public:
  ImportCommand(model::ImageStore& store, const SlotPictureChange& change)
      : SlotPictureCommand(QStringLiteral("Импорт"), store, change) {}
};

// Any picture through the picture dialog, or the clipboard's.
class PictureImportCommand final : public SlotPictureCommand {
 public:
  PictureImportCommand(model::ImageStore& store, const SlotPictureChange& change)
      : SlotPictureCommand(QStringLiteral("Импорт изображения"), store, change) {}
};

class TextCommand final : public SlotPictureCommand {
 public:
  TextCommand(model::ImageStore& store, const SlotPictureChange& change)
      : SlotPictureCommand(QStringLiteral("Текст"), store, change) {}
};

class TransformCommand final : public SlotPictureCommand {
 public:
  TransformCommand(PictureOperation operation, model::ImageStore& store,
                   const SlotPictureChange& change)
      : SlotPictureCommand(operationName(operation), store, change) {}
};

// The pictures of several slots at once, as one step. Only the slots that changed are kept.
class SlotsCommand : public QUndoCommand {
 public:
  void redo() override { put(&SlotPictureChange::after); }
  void undo() override { put(&SlotPictureChange::before); }

 protected:
  SlotsCommand(const QString& name, model::ImageStore& store,
               std::vector<SlotPictureChange> changes);

 private:
  void put(PackedGrid SlotPictureChange::*state);

  model::ImageStore& store_;
  const std::vector<SlotPictureChange> changes_;
};

// An edit of the selected slots, or a copy dropped onto a run of slots: several pictures,
// and the slot current before and after it, so that undo shows where the step was made.
class SelectionCommand final : public SlotsCommand {
 public:
  SelectionCommand(const QString& name, model::ImageStore& store,
                   std::vector<SlotPictureChange> changes, model::SlotIndex shownBefore,
                   model::SlotIndex shownAfter)
      : SlotsCommand(name, store, std::move(changes)),
        store_(store),
        shownBefore_(shownBefore),
        shownAfter_(shownAfter) {}
  void redo() override;
  void undo() override;

 private:
  void show(model::SlotIndex slot);

  model::ImageStore& store_;
  const model::SlotIndex shownBefore_;
  const model::SlotIndex shownAfter_;
};

class DefaultSetCommand final : public SlotsCommand {
 public:
  DefaultSetCommand(model::ImageStore& store, std::vector<SlotPictureChange> changes)
      : SlotsCommand(QStringLiteral("Набор по умолчанию"), store, std::move(changes)) {}
};

// All 66 pictures from a sheet.
class SheetImportCommand final : public SlotsCommand {
 public:
  SheetImportCommand(model::ImageStore& store, std::vector<SlotPictureChange> changes)
      : SlotsCommand(QStringLiteral("Импорт набора"), store, std::move(changes)) {}
};

}  // namespace editor
