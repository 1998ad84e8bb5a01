// The selection's own rules, apart from the session: where a range starts and ends.
#include <gtest/gtest.h>

#include "editor/slot_selection.hpp"

namespace editor {
namespace {

// set() throws for a number outside the slots, so a mistyped expectation can't pass unnoticed.
std::bitset<model::kSlotCount> slots(std::initializer_list<int> list) {
  std::bitset<model::kSlotCount> bits;
  for (int s : list) bits.set(s);
  return bits;
}

// Each range replaces the one before: going on to 12 drops 7 to 9. Toggling adds 20 and removes 11
// without moving the start.
TEST(SlotSelection, ARangeRunsFromTheSlotLastSelectedAloneEitherWay) {
  SlotSelection selection;
  EXPECT_EQ(selection.selected(), slots({0}));
  selection.selectAlone(10);
  selection.selectRange(7);
  EXPECT_EQ(selection.selected(), slots({7, 8, 9, 10}));
  selection.selectRange(12);  // still from 10
  EXPECT_EQ(selection.selected(), slots({10, 11, 12}));
  selection.toggle(20);
  selection.toggle(11);
  EXPECT_EQ(selection.selected(), slots({10, 12, 20}));
  EXPECT_EQ(selection.rangeStart(), 10);
}

TEST(SlotSelection, ARunStartsTheNextRangeAndAChoiceKeepsItsStart) {
  SlotSelection selection;
  selection.selectRun(60, 3);
  EXPECT_EQ(selection.selected(), slots({60, 61, 62}));
  // The second argument joins the set, so 5 is selected too. The start stays at 60, and the next
  // range runs from there and drops 1, 2 and 5.
  selection.select(slots({1, 2}), 5);
  EXPECT_EQ(selection.selected(), slots({1, 2, 5}));
  EXPECT_EQ(selection.rangeStart(), 60);
  selection.selectRange(65);
  EXPECT_EQ(selection.selected(), slots({60, 61, 62, 63, 64, 65}));
  selection.selectAll();
  EXPECT_EQ(selection.count(), model::kSlotCount);
}

}  // namespace
}  // namespace editor
