#include "model/image_store.hpp"

#include <algorithm>

namespace model {

void ImageStore::BitBtn1Click() { grid_ = slotGrid(imageSet_, CurrentSlot); }

void ImageStore::BitBtn2Click() { storeSlotGrid(imageSet_, CurrentSlot, grid_); }

void ImageStore::BitBtn3Click() {
  if (PressedLed) grid_[*PressedLed] = !grid_[*PressedLed];
}

void ImageStore::ledMouseDown(LedNumber n) {
  if (n < 0 || n >= kLedCount) return;
  PressedLed = n;
  BitBtn3Click();
}

void ImageStore::ListBox1Click(int selectedIndex) {
  if (selectedIndex < 0 || selectedIndex >= kSlotCount) return;
  BitBtn2Click();
  CurrentSlot = static_cast<std::int8_t>(selectedIndex);
  listIndex_ = selectedIndex;
  BitBtn1Click();
}

void ImageStore::Button1Click() {
  copyHeld_ = true;
  CopySource = CurrentSlot;
}

void ImageStore::Button2Click() {
  if (!copyHeld_) return;  // Paste is disabled without a copy
  copyHeld_ = false;
  const auto from = imageSet_.begin() + static_cast<std::ptrdiff_t>(slotOffset(CopySource));
  std::copy(from, from + kSlotImageSize,
            imageSet_.begin() + static_cast<std::ptrdiff_t>(slotOffset(CurrentSlot)));
  BitBtn1Click();
}

void ImageStore::Button3Click() {
  const auto to = imageSet_.begin() + static_cast<std::ptrdiff_t>(slotOffset(CurrentSlot));
  std::fill(to, to + kSlotImageSize, 0);
  BitBtn1Click();
}

void ImageStore::FormActivate() {
  // The option bytes keep their values; the grid is not repainted.
  std::fill(imageSet_.begin(), imageSet_.begin() + kRateDisplayModeOffset, 0);
  listIndex_ = 0;
  CurrentSlot = 0;
}

void ImageStore::setDisplayModes(int rateItemIndex, int idleItemIndex) {
  // The file keeps the low byte of each index with every non-zero byte as one value.
  imageSet_[kRateDisplayModeOffset] = static_cast<std::uint8_t>(rateItemIndex) != 0 ? 1 : 0;
  imageSet_[kIdleDisplayModeOffset] = static_cast<std::uint8_t>(idleItemIndex) != 0 ? 1 : 0;
}

void ImageStore::loadImageSet(const ImageSet& set) {
  imageSet_ = decodeFromDisk(set);
  CurrentSlot = 0;
  listIndex_ = 0;
  BitBtn1Click();
}

}  // namespace model
