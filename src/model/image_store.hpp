#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/geometry.hpp"
#include "model/image_set.hpp"
#include "model/slot_catalogue.hpp"

namespace model {

// The editor's state and its slot operations. The grid is the working copy of
// the current slot: LED presses and imports change only the grid, and it reaches
// the ImageSet only when it is stored (switching slots, saving). The editing session
// drives it; nothing here knows of a screen.
class ImageStore {
 public:
  const ImageSet& imageSet() const { return imageSet_; }
  const LedGrid& grid() const { return grid_; }
  bool lit(LedNumber n) const { return grid_[n]; }
  SlotIndex currentSlot() const { return currentSlot_; }
  SlotIndex copySource() const { return copySource_; }
  std::optional<LedNumber> pressedLed() const { return pressedLed_; }
  // Whether a copy is held, waiting to be pasted.
  bool copyHeld() const { return copyHeld_; }
  // Counts the changes of a slot's stored picture: a caller that remembers it can tell
  // cheaply which slots changed since. A write that leaves the picture as it was does
  // not count.
  std::uint32_t revision(SlotIndex slot) const { return revisions_[slot]; }
  // The slot's stored picture (for the current slot, not the grid).
  LedGrid slotPicture(SlotIndex slot) const { return slotGrid(imageSet_, slot); }
  std::uint8_t rateDisplayMode() const { return imageSet_[kRateDisplayModeOffset]; }
  std::uint8_t idleDisplayMode() const { return imageSet_[kIdleDisplayModeOffset]; }

  // The grid takes the current slot's stored picture.
  void showSlot();
  // The current slot's stored picture takes the grid.
  void storeGrid();
  // Toggles the LED pressed last, if any.
  void togglePressedLed();

  // A press of any mouse button on LED n (the second press of a double click too).
  void pressLed(LedNumber n);
  // The user selected `slot`, the current one included: the grid is stored into the slot
  // that was current, then the new slot is shown.
  void selectSlot(SlotIndex slot);
  // Remembers the current slot; its picture is taken only when it is pasted.
  void copySlot();
  // The copied slot's stored picture replaces the current slot's; one copy, one paste.
  void pasteSlot();
  // The copy is used up without a paste here: the caller pasted it into several slots.
  void dropCopy() { copyHeld_ = false; }
  void clearSlot();
  // Every picture dark, slot 0 current; the option bytes and the grid stay.
  void clearAll();

  // A drag stroke entering LED n: it takes the state that the stroke's first LED took.
  void paintLed(LedNumber n, bool lit) {
    if (n >= 0 && n < kLedCount) grid_[n] = lit;
  }

  // Bitmap import, undo, and whole-picture edits: the grid takes the given states;
  // nothing else changes.
  void setGrid(const LedGrid& grid) { grid_ = grid; }

  // The option boxes' indexes (0, 1, or -1 for typed text). Any index other than 0 is
  // stored as the second entry, as the file keeps it.
  void setDisplayModes(int rateIndex, int idleIndex);

  // Every slot's picture, the current one as it is on the grid.
  std::array<LedGrid, kSlotCount> pictures() const;
  // Replaces every slot's picture; the grid shows the current slot's new one. The option
  // bytes, the current slot and the copy stay.
  void setPictures(const std::array<LedGrid, kSlotCount>& pictures);

  // The set as saving would write it now: the grid stored into the current slot and the
  // option boxes' indexes in place. This store does not change.
  ImageSet setAsSaved(int rateIndex, int idleIndex) const;

  // Reading a file: the whole set is replaced (non-zero bytes become 1), slot 0
  // becomes current, and the grid shows it. Copy state is kept.
  void loadImageSet(const ImageSet& set);

 private:
  void replaceSlot(SlotIndex slot, const LedGrid& picture);

  ImageSet imageSet_{};
  std::array<std::uint32_t, kSlotCount> revisions_{};
  LedGrid grid_{};
  SlotIndex currentSlot_ = 0;
  SlotIndex copySource_ = 0;
  std::optional<LedNumber> pressedLed_;
  bool copyHeld_ = false;
};

}  // namespace model
