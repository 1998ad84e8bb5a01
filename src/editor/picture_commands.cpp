/*
 * Undo steps that hold pictures as bitsets and write them back into the image store. The undo
 * stack calls redo() or undo(), which hand the recorded state to put(); that unpacks it and sets
 * either one slot's grid or the whole picture array. The steps keep a reference to the store, so
 * it must outlive them.
 */
#include "editor/picture_commands.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace editor {
namespace {

constexpr int kStrokeCommandId = 1;

}  // namespace

// A word at a time: bit by bit, packing and unpacking were most of an undo's cost.
PackedGrid pack(const model::LedGrid& grid) {
  PackedGrid packed;
  // The highest word goes first, since each later one shifts it up by 64. With 352 LEDs, base runs
  // from 320 down to 0 and the first word holds only 32 LEDs; LED n ends up at bit n, as unpack()
  // expects.
  for (model::LedNumber base = model::kLedCount - model::kLedCount % 64; base >= 0; base -= 64) {
    std::uint64_t word = 0;
    const model::LedNumber end = std::min(base + 64, model::kLedCount);
    for (model::LedNumber n = end - 1; n >= base; --n) word = word << 1 | (grid[n] ? 1 : 0);
    packed <<= 64;
    packed |= PackedGrid(word);
  }
  return packed;
}

model::LedGrid unpack(const PackedGrid& packed) {
  // The eight LED states of every byte value, lowest bit first.
  static constexpr auto kBytes = [] {
    std::array<std::array<bool, 8>, 256> table{};
    for (int value = 0; value < 256; ++value) {
      for (int bit = 0; bit < 8; ++bit) table[value][bit] = (value >> bit & 1) != 0;
    }
    return table;
  }();
  static_assert(model::kLedCount % 8 == 0);
  model::LedGrid grid;
  // to_ullong() throws when a bit above the lowest 64 is set, so the mask must come first.
  const PackedGrid low(~std::uint64_t{0});
  for (model::LedNumber base = 0; base < model::kLedCount; base += 64) {
    std::uint64_t word = ((packed >> base) & low).to_ullong();
    const model::LedNumber end = std::min(base + 64, model::kLedCount);
    for (model::LedNumber n = base; n < end; n += 8, word >>= 8) {
      std::copy_n(kBytes[word & 0xFF].begin(), 8, grid.begin() + n);
    }
  }
  return grid;
}

SlotPictureCommand::SlotPictureCommand(const QString& name, model::ImageStore& store,
                                       const SlotPictureChange& change)
    : QUndoCommand(name), store_(store), change_(change) {}

void SlotPictureCommand::put(const PackedGrid& picture) {
  // setGrid() takes no slot, so the right one must be current before the call.
  if (store_.currentSlot() != change_.slot) store_.selectSlot(change_.slot);
  store_.setGrid(unpack(picture));
}

PressCommand::PressCommand(model::ImageStore& store, const SlotPictureChange& change, int stroke)
    : SlotPictureCommand(QStringLiteral("Нажатие"), store, change), stroke_(stroke) {}

int PressCommand::id() const { return kStrokeCommandId; }

// Qt calls this only for a command with the same id(), which the cast relies on. The old "before"
// stays: A to B joined by B to C becomes A to C.
bool PressCommand::mergeWith(const QUndoCommand* other) {
  const auto* next = static_cast<const PressCommand*>(other);
  if (next->stroke_ != stroke_ || next->change_.slot != change_.slot) return false;
  change_.after = next->change_.after;
  setText(QStringLiteral("Рисование"));
  return true;
}

SlotsCommand::SlotsCommand(const QString& name, model::ImageStore& store,
                           std::vector<SlotPictureChange> changes)
    : QUndoCommand(name), store_(store), changes_(std::move(changes)) {}

void SlotsCommand::put(PackedGrid SlotPictureChange::*state) {
  // Starts from the whole array, so slots without a record keep their pictures.
  auto pictures = store_.pictures();
  for (const SlotPictureChange& change : changes_) pictures[change.slot] = unpack(change.*state);
  store_.setPictures(pictures);
}

void SelectionCommand::redo() {
  SlotsCommand::redo();
  show(shownAfter_);
}

void SelectionCommand::undo() {
  SlotsCommand::undo();
  show(shownBefore_);
}

// The pictures are in place, the current one on the grid too: storing it on the way is
// harmless.
void SelectionCommand::show(model::SlotIndex slot) {
  if (store_.currentSlot() != slot) store_.selectSlot(slot);
}

}  // namespace editor
