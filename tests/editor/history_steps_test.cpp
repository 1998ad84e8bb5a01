/*
 * Checks how undo steps record and replay changes to the pictures in an image store. changedSlots
 * compares two whole sets and gives packed before and after pictures, and PicturesCommand applies
 * such changes on undo and redo. A command made by ofGrid touches the grid being edited, while one
 * made by ofStoredPictures writes the stored pictures. The difference shows because the store
 * keeps a grid apart from its slot's stored picture until another slot is selected.
 */
#include "editor/history_steps.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "support/qstring_printer.hpp"

namespace editor {
namespace {

using model::LedGrid;

LedGrid lit(std::vector<model::LedNumber> leds) {
  LedGrid grid{};
  for (model::LedNumber n : leds) grid[n] = true;
  return grid;
}

TEST(ChangedSlots, AreTheSlotsThatDifferInOrderWithBothPictures) {
  SlotPictures before{};
  before[7] = lit({1, 351});
  EXPECT_TRUE(changedSlots(before, before).empty());

  SlotPictures after = before;
  after[65] = lit({0});
  after[0] = lit({200});
  // A picture that becomes empty is a change like any other. The slots are altered here in the
  // order 65, 0, 7, and must come back as 0, 7, 65.
  after[7] = LedGrid{};
  const std::vector<SlotPictureChange> changes = changedSlots(before, after);
  ASSERT_EQ(changes.size(), 3u);
  // The list must hold no spare room.
  EXPECT_EQ(changes.capacity(), changes.size());
  const model::SlotIndex expected[] = {0, 7, 65};
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const model::SlotIndex slot = expected[i];
    EXPECT_EQ(changes[i].slot, slot);
    EXPECT_EQ(unpack(changes[i].before), before[slot]) << "slot " << slot;
    EXPECT_EQ(unpack(changes[i].after), after[slot]) << "slot " << slot;
  }
}

// Slot 3 holds A; the grid of slot 3 is edited to B and recorded; slot 5 becomes current.
struct GridEdit : testing::Test {
  GridEdit() {
    store.selectSlot(3);
    store.setGrid(a);
    // Leaving slot 3 stores A there; without this the slot would never have held A as its stored
    // picture.
    store.selectSlot(5);
    store.selectSlot(3);
    store.setGrid(b);
    store.selectSlot(5);  // stores B into slot 3
  }
  model::ImageStore store;
  const LedGrid a = lit({10});
  const LedGrid b = lit({10, 11});
  // Must stay below store, a and b, which its initialiser reads. It runs before the constructor's
  // body, so the pictures come from a and b and not from the store.
  const std::unique_ptr<PicturesCommand> edit = PicturesCommand::ofGrid(
      QStringLiteral("Текст"), store, SlotPictureChange{3, pack(a), pack(b)});
  PicturesCommand& step = *edit;
};

// A paste reads the stored picture, so undo must leave it as the edit did.
TEST_F(GridEdit, UndoShowsItsSlotAndTakesBackOnlyTheGrid) {
  step.undo();
  EXPECT_EQ(store.currentSlot(), 3);
  EXPECT_EQ(store.grid(), a);
  EXPECT_EQ(store.slotPicture(3), b);
  // Selecting another slot first shows that redo, like undo, goes back to slot 3 by itself.
  store.selectSlot(5);
  step.redo();
  EXPECT_EQ(store.currentSlot(), 3);
  EXPECT_EQ(store.grid(), b);
}

TEST(PicturesCommand, StoresEverySlotsPictureThenShowsItsSlot) {
  model::ImageStore store;
  const LedGrid a = lit({1});
  const LedGrid b = lit({2});
  store.selectSlot(20);
  store.setGrid(b);  // on the grid only
  const std::vector<SlotPictureChange> changes = {{3, pack(LedGrid{}), pack(a)},
                                                  {8, pack(LedGrid{}), pack(b)}};
  // Undo shows slot 3 and redo slot 8, as the last two arguments say. Making the command changes
  // nothing; the first redo applies it.
  const auto shown =
      PicturesCommand::ofStoredPictures(QStringLiteral("Копирование"), store, changes, 3, 8);
  const auto unshown =
      PicturesCommand::ofStoredPictures(QStringLiteral("Набор по умолчанию"), store, changes);

  shown->redo();
  EXPECT_EQ(store.currentSlot(), 8);
  EXPECT_EQ(store.slotPicture(3), a);
  EXPECT_EQ(store.slotPicture(20), b);  // the grid, stored on the way
  shown->undo();
  EXPECT_EQ(store.currentSlot(), 3);
  EXPECT_EQ(store.grid(), LedGrid{});
  EXPECT_EQ(store.slotPicture(8), LedGrid{});

  // Given no slots to show, the command stays on the current slot 3, yet the grid there must take
  // the new picture.
  unshown->redo();
  EXPECT_EQ(store.currentSlot(), 3);
  EXPECT_EQ(store.grid(), a);
  EXPECT_EQ(store.slotPicture(3), a);  // the current slot's picture is stored too
  EXPECT_EQ(store.slotPicture(8), b);
}

}  // namespace
}  // namespace editor
