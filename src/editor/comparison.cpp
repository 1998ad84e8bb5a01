/*
 * Keeps what the current slot is compared with and works the slot out on each query, so previous
 * and next follow the current slot.
 */
#include "editor/comparison.hpp"

namespace editor {

void Comparison::set(CompareWith with, model::SlotIndex slot) {
  with_ = with;
  // Switching off leaves last_ alone, because toggle() goes back to it.
  if (with != CompareWith::kNothing) last_ = with;
  // toggle() passes no slot, so the default -1 fails this range check and chosen_ survives.
  if (with == CompareWith::kSlot && slot >= 0 && slot < model::kSlotCount) chosen_ = slot;
}

void Comparison::toggle() { set(with_ == CompareWith::kNothing ? last_ : CompareWith::kNothing); }

std::optional<model::SlotIndex> Comparison::comparedSlot(
    model::SlotIndex current, std::optional<model::SlotIndex> copied) const {
  switch (with_) {
    case CompareWith::kNothing:
      return std::nullopt;
    case CompareWith::kPrevious:
      if (current > 0) return current - 1;
      return std::nullopt;
    case CompareWith::kNext:
      if (current + 1 < model::kSlotCount) return current + 1;
      return std::nullopt;
    case CompareWith::kCopied:
      return copied;
    case CompareWith::kSlot:
      return chosen_;
  }
  return std::nullopt;
}

}  // namespace editor
