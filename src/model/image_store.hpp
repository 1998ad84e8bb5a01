#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/geometry.hpp"
#include "model/image_set.hpp"

namespace model {

// The editor's state and its slot operations. The grid is the working copy of
// the current slot: LED presses and imports change only the grid, and it reaches
// the ImageSet only when it is stored (switching slots, saving). The window renders
// this state and forwards its events here; nothing here knows of a screen.
class ImageStore {
 public:
  // State.
  const ImageSet& imageSet() const { return imageSet_; }
  const LedGrid& grid() const { return grid_; }
  bool lit(LedNumber n) const { return grid_[n]; }
  std::int8_t currentSlot() const { return CurrentSlot; }
  std::int8_t copySource() const { return CopySource; }
  std::optional<LedNumber> pressedLed() const { return PressedLed; }
  // The slot list's selected item, -1 before the first activation.
  int listIndex() const { return listIndex_; }
  // The copy marker: "M" in the label and Paste enabled while a copy is held.
  bool copyHeld() const { return copyHeld_; }
  const char* copyMarkerText() const { return copyHeld_ ? "M" : " "; }
  std::uint8_t rateDisplayMode() const { return imageSet_[kRateDisplayModeOffset]; }
  std::uint8_t idleDisplayMode() const { return imageSet_[kIdleDisplayModeOffset]; }

  // Show: paint the current slot's picture onto the grid.
  void BitBtn1Click();
  // Store: write the grid into the current slot's picture.
  void BitBtn2Click();
  // Toggle the LED pressed last.
  void BitBtn3Click();

  // A press of any mouse button on LED n (the second press of a double click too).
  void ledMouseDown(LedNumber n);
  // The user selected item `selectedIndex` of the slot list, the current one included.
  void ListBox1Click(int selectedIndex);
  void Button1Click();  // copy: remember the current slot; the picture is taken at paste
  void Button2Click();  // paste the copied slot's stored picture into the current slot
  void Button3Click();  // clear the current slot
  // The first activation of the window: clear all pictures and select slot 0.
  void FormActivate();

  // Bitmap import: the grid takes the given states; nothing else changes.
  void setGrid(const LedGrid& grid) { grid_ = grid; }

  // Saving: the option boxes' ItemIndex values (0, 1, or -1 for typed text). Any
  // index other than 0 is stored as the second entry, as the file keeps it.
  void setDisplayModes(int rateItemIndex, int idleItemIndex);

  // Reading a file: the whole set is replaced (non-zero bytes become 1), slot 0
  // becomes current and selected, and the grid shows it. Copy state is kept.
  void loadImageSet(const ImageSet& set);

 private:
  ImageSet imageSet_{};
  LedGrid grid_{};
  std::int8_t CurrentSlot = 0;
  std::int8_t CopySource = 0;
  std::optional<LedNumber> PressedLed;
  int listIndex_ = -1;
  bool copyHeld_ = false;
};

}  // namespace model
