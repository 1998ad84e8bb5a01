#pragma once

#include <bitset>

#include "model/image_set.hpp"

namespace editor {

// The slots "Очистить", "Вставить" and the picture operations reach: the current slot
// alone, unless the overview selected more, and the slot a range selection starts from.
// The session owns the current slot and keeps it in; these are the rules of the rest.
class SlotSelection {
 public:
  const std::bitset<model::kSlotCount>& selected() const { return slots_; }
  int count() const { return static_cast<int>(slots_.count()); }
  bool contains(model::SlotIndex slot) const { return slots_[slot]; }
  // The slot last selected alone.
  model::SlotIndex rangeStart() const { return rangeStart_; }

  // `slot` alone, and the next range starts from it.
  void selectAlone(model::SlotIndex slot);
  // In or out.
  void toggle(model::SlotIndex slot) { slots_.flip(slot); }
  // From the range's start to `slot`, either way.
  void selectRange(model::SlotIndex slot);
  // `chosen` and `current` with them; the range's start stays.
  void select(const std::bitset<model::kSlotCount>& chosen, model::SlotIndex current);
  void selectAll() { slots_.set(); }
  // `count` slots from `first` on, which starts the next range.
  void selectRun(model::SlotIndex first, int count);

  friend bool operator==(const SlotSelection&, const SlotSelection&) = default;

 private:
  std::bitset<model::kSlotCount> slots_{1};
  model::SlotIndex rangeStart_ = 0;
};

}  // namespace editor
