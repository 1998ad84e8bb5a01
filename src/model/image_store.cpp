/*
 * Moves pictures between the working grid and the 66 stored slots. Slot edits go through
 * replaceSlot(), which compares before writing, so a revision counts real changes; loadImageSet()
 * swaps the whole set and makes that comparison itself. LED presses stay in the grid until
 * storeGrid() runs, so an operation that ends in showSlot() without storing first drops them.
 */
#include "model/image_store.hpp"

#include <algorithm>

namespace model {

void ImageStore::showSlot() { grid_ = slotGrid(imageSet_, currentSlot_); }

void ImageStore::storeGrid() { replaceSlot(currentSlot_, grid_); }

void ImageStore::replaceSlot(SlotIndex slot, const LedGrid& picture) {
  if (slotGrid(imageSet_, slot) == picture) return;
  storeSlotGrid(imageSet_, slot, picture);
  ++revisions_[slot];
}

void ImageStore::togglePressedLed() {
  if (pressedLed_) grid_[*pressedLed_] = !grid_[*pressedLed_];
}

void ImageStore::pressLed(LedNumber n) {
  if (n < 0 || n >= kLedCount) return;
  // Kept after the press, so a later togglePressedLed() flips the same LED again.
  pressedLed_ = n;
  togglePressedLed();
}

void ImageStore::selectSlot(SlotIndex slot) {
  if (slot < 0 || slot >= kSlotCount) return;
  storeGrid();
  currentSlot_ = slot;
  showSlot();
}

void ImageStore::copySlot() {
  copyHeld_ = true;
  copySource_ = currentSlot_;
}

void ImageStore::pasteSlot() {
  if (!copyHeld_) return;  // Paste is disabled without a copy
  copyHeld_ = false;
  // Selecting another slot stores the source's grid on the way, so presses made there after
  // copySlot() are pasted too.
  replaceSlot(currentSlot_, slotGrid(imageSet_, copySource_));
  showSlot();
}

void ImageStore::clearSlot() {
  replaceSlot(currentSlot_, LedGrid{});
  showSlot();
}

void ImageStore::clearAll() {
  // The option bytes keep their values; the grid is not repainted.
  for (SlotIndex slot = 0; slot < kSlotCount; ++slot) replaceSlot(slot, LedGrid{});
  currentSlot_ = 0;
}

void ImageStore::setDisplayModes(int rateIndex, int idleIndex) {
  // The file keeps the low byte of each index with every non-zero byte as one value.
  imageSet_[kRateDisplayModeOffset] = static_cast<std::uint8_t>(rateIndex) != 0 ? 1 : 0;
  // An index of -1 becomes 255 in the cast and so is stored as 1.
  imageSet_[kIdleDisplayModeOffset] = static_cast<std::uint8_t>(idleIndex) != 0 ? 1 : 0;
}

std::array<LedGrid, kSlotCount> ImageStore::pictures() const {
  std::array<LedGrid, kSlotCount> all;
  for (SlotIndex slot = 0; slot < kSlotCount; ++slot) {
    all[slot] = slot == currentSlot_ ? grid_ : slotGrid(imageSet_, slot);
  }
  return all;
}

void ImageStore::setPictures(const std::array<LedGrid, kSlotCount>& pictures) {
  for (SlotIndex slot = 0; slot < kSlotCount; ++slot) replaceSlot(slot, pictures[slot]);
  showSlot();
}

ImageSet ImageStore::setAsSaved(int rateIndex, int idleIndex) const {
  ImageStore copy = *this;
  copy.storeGrid();
  copy.setDisplayModes(rateIndex, idleIndex);
  return copy.imageSet_;
}

void ImageStore::loadImageSet(const ImageSet& set) {
  const ImageSet decoded = decodeFromDisk(set);
  for (SlotIndex slot = 0; slot < kSlotCount; ++slot) {
    // Runs before imageSet_ is overwritten, as it needs the old bytes, and on decoded bytes, as
    // memory holds 1 where the disk has 0xFF.
    if (!sameSlotBytes(imageSet_, decoded, slot)) ++revisions_[slot];
  }
  imageSet_ = decoded;
  currentSlot_ = 0;
  showSlot();
}

}  // namespace model
