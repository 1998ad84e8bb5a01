/*
 * Changes which slots are selected, keeping the start of the next range in step where a selection
 * sets one.
 */
#include "editor/slot_selection.hpp"

#include <algorithm>

namespace editor {

void SlotSelection::selectAlone(model::SlotIndex slot) {
  slots_.reset();
  slots_.set(slot);
  rangeStart_ = slot;
}

void SlotSelection::selectRange(model::SlotIndex slot) {
  slots_.reset();
  // Works in both directions: from start 5 to slot 2 it selects 2 to 5, and the start stays 5.
  for (model::SlotIndex s = std::min(rangeStart_, slot); s <= std::max(rangeStart_, slot); ++s)
    slots_.set(s);
}

void SlotSelection::select(const std::bitset<model::kSlotCount>& chosen,
                           model::SlotIndex current) {
  slots_ = chosen;
  slots_.set(current);
}

void SlotSelection::selectRun(model::SlotIndex first, int count) {
  slots_.reset();
  for (int i = 0; i < count; ++i) slots_.set(first + i);
  rangeStart_ = first;
}

}  // namespace editor
