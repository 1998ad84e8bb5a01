/*
 * Counts the lit LEDs of a picture and turns typed text into a slot index; a caption equal to the
 * text wins, and the text is read as a number after that.
 */
#include "cli/slot_pictures.hpp"

#include <algorithm>
#include <charconv>

namespace cli {

int litCount(const model::LedGrid& grid) {
  return static_cast<int>(std::count(grid.begin(), grid.end(), true));
}

std::optional<model::SlotIndex> findSlot(std::string_view text) {
  const auto& captions = model::slotCaptions();
  if (const auto it = std::find(captions.begin(), captions.end(), text); it != captions.end()) {
    return static_cast<model::SlotIndex>(it - captions.begin());
  }
  // Digits only: from_chars alone would take "+3", "3x" or " 3" apart as numbers.
  if (text.empty() || text.size() > 2 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  int slot = 0;
  std::from_chars(text.data(), text.data() + text.size(), slot);
  // Two digits reach 99, so 66 to 99 still have to be refused here; "07" passes as slot 7.
  if (slot >= model::kSlotCount) return std::nullopt;
  return slot;
}

}  // namespace cli
