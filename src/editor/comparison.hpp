#pragma once

#include <optional>

#include "model/slot_catalogue.hpp"

// Which slot the grid is compared with. Nothing of it is stored in a set: it is a way of
// looking, held by the session so that every view shows the same comparison.
namespace editor {

enum class CompareWith { kNothing, kPrevious, kNext, kCopied, kSlot };

class Comparison {
 public:
  CompareWith with() const { return with_; }
  bool differencesOnly() const { return differencesOnly_; }
  // The slot chosen with "Слотом..."; kept while another kind is on.
  model::SlotIndex chosenSlot() const { return chosen_; }

  // `slot` counts only for kSlot; outside the slots it leaves the chosen slot as it was.
  void set(CompareWith with, model::SlotIndex slot = -1);
  void setDifferencesOnly(bool on) { differencesOnly_ = on; }
  // Between nothing and the last comparison that was on (at first, the previous slot).
  void toggle();

  // The slot compared with while `current` is current and `copied` is the slot a held
  // copy came from; none when the comparison is off or its slot does not exist (before
  // the first, after the last, no copy held).
  std::optional<model::SlotIndex> comparedSlot(model::SlotIndex current,
                                               std::optional<model::SlotIndex> copied) const;

  friend bool operator==(const Comparison&, const Comparison&) = default;

 private:
  CompareWith with_ = CompareWith::kNothing;
  CompareWith last_ = CompareWith::kPrevious;
  model::SlotIndex chosen_ = 0;
  bool differencesOnly_ = false;
};

}  // namespace editor
