#include "model/image_store.hpp"

#include <algorithm>

namespace model {
namespace {

auto slotBytes(ImageSet& set, SlotIndex slot) {
  return set.begin() + static_cast<std::ptrdiff_t>(slotOffset(slot));
}

}  // namespace

void ImageStore::showSlot() { grid_ = slotGrid(imageSet_, currentSlot_); }

void ImageStore::storeGrid() { storeSlotGrid(imageSet_, currentSlot_, grid_); }

void ImageStore::togglePressedLed() {
  if (pressedLed_) grid_[*pressedLed_] = !grid_[*pressedLed_];
}

void ImageStore::pressLed(LedNumber n) {
  if (n < 0 || n >= kLedCount) return;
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
  const auto from = slotBytes(imageSet_, copySource_);
  std::copy(from, from + kSlotImageSize, slotBytes(imageSet_, currentSlot_));
  showSlot();
}

void ImageStore::clearSlot() {
  const auto to = slotBytes(imageSet_, currentSlot_);
  std::fill(to, to + kSlotImageSize, 0);
  showSlot();
}

void ImageStore::clearAll() {
  // The option bytes keep their values; the grid is not repainted.
  std::fill(imageSet_.begin(), imageSet_.begin() + kRateDisplayModeOffset, 0);
  currentSlot_ = 0;
}

void ImageStore::setDisplayModes(int rateIndex, int idleIndex) {
  // The file keeps the low byte of each index with every non-zero byte as one value.
  imageSet_[kRateDisplayModeOffset] = static_cast<std::uint8_t>(rateIndex) != 0 ? 1 : 0;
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
  for (SlotIndex slot = 0; slot < kSlotCount; ++slot)
    storeSlotGrid(imageSet_, slot, pictures[slot]);
  showSlot();
}

ImageSet ImageStore::setAsSaved(int rateIndex, int idleIndex) const {
  ImageStore copy = *this;
  copy.storeGrid();
  copy.setDisplayModes(rateIndex, idleIndex);
  return copy.imageSet_;
}

void ImageStore::loadImageSet(const ImageSet& set) {
  imageSet_ = decodeFromDisk(set);
  currentSlot_ = 0;
  showSlot();
}

}  // namespace model
