/*
 * Checks how an image store moves pictures between one working grid and a set of numbered slots. A
 * press changes only the grid; selecting a slot first stores the grid into the slot being left and
 * then shows the chosen one, so several tests select a slot just to force a store. Copying
 * remembers which slot is the source, not its picture, and pasting reads that slot as it is stored
 * at that moment. Short action sequences run through a scenario table, while byte positions,
 * option bytes, loading and revision counts have tests of their own.
 */
#include "model/image_store.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace model {
namespace {

constexpr LedNumber kLed = 100;

// A started editor: the window's first activation has run.
ImageStore startedStore() {
  ImageStore store;
  store.clearAll();
  return store;
}

// One user action, written as in the scenario table below.
void run(ImageStore& store, const std::string& step) {
  // The slot number is whatever follows the four letters, so "slot5" selects slot 5. FAIL() needs
  // a void function and returns only from this one; the calling test would go on with its next
  // step.
  if (step == "draw")
    store.pressLed(kLed);
  else if (step == "copy")
    store.copySlot();
  else if (step == "paste")
    store.pasteSlot();
  else if (step == "clear")
    store.clearSlot();
  else if (step.rfind("slot", 0) == 0)
    store.selectSlot(std::stoi(step.substr(4)));
  else
    FAIL() << "unknown step " << step;
}

TEST(ImageStore, StartsDarkWithSlotZeroSelectedAndNoCopy) {
  ImageStore store;
  store.clearAll();
  EXPECT_EQ(store.currentSlot(), 0);
  EXPECT_FALSE(store.copyHeld());
  EXPECT_EQ(store.grid(), LedGrid{});
  EXPECT_EQ(store.imageSet(), ImageSet{});
}

// One row of the table: the steps run in order on a newly started store, and only the two end
// states are compared.
struct Scenario {
  const char* name;
  std::vector<std::string> steps;
  bool ledLit;    // the probe LED on the grid afterwards
  bool copyHeld;  // the copy marker afterwards
};

class Scenarios : public testing::TestWithParam<Scenario> {};

TEST_P(Scenarios, GridAndCopyMarkerEndAsExpected) {
  const Scenario& s = GetParam();
  ImageStore store = startedStore();
  for (const std::string& step : s.steps) run(store, step);
  EXPECT_EQ(store.lit(kLed), s.ledLit);
  EXPECT_EQ(store.copyHeld(), s.copyHeld);
}

// In OneCopyAllowsOnePaste the first paste lights slot 2 and uses up the copy, clear darkens it,
// and the second paste finds nothing held, so the LED ends dark. In
// PasteTakesTheSourceAsStoredAtPasteTime slot 0 is still dark when copied, but "slot1" stores the
// drawing into it before the paste. GoogleTest builds test names from the row names, so these must
// be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    ImageStore, Scenarios,
    testing::Values(
        Scenario{"DrawingComesBackAfterSwitchingAway", {"draw", "slot1", "slot0"}, true, false},
        Scenario{"SwitchingAwayLeavesTheOtherSlotDark", {"draw", "slot1"}, false, false},
        Scenario{"PasteOnTheSameSlotDropsUnstoredEdits", {"draw", "copy", "paste"}, false, false},
        Scenario{"ReselectingTheSlotStoresItBeforeCopy",
                 {"draw", "slot0", "copy", "paste"},
                 true,
                 false},
        Scenario{"PasteTakesTheSourceAsStoredAtPasteTime",
                 {"copy", "draw", "slot1", "paste"},
                 true,
                 false},
        Scenario{"ClearedSourcePastesDark",
                 {"draw", "slot1", "slot0", "copy", "clear", "slot1", "paste"},
                 false,
                 false},
        Scenario{"SecondCopyMakesTheNewSlotTheSource",
                 {"draw", "slot1", "slot0", "copy", "slot2", "copy", "slot3", "paste"},
                 false,
                 false},
        Scenario{"OneCopyAllowsOnePaste",
                 {"draw", "slot1", "slot0", "copy", "slot2", "paste", "clear", "paste"},
                 false,
                 false},
        Scenario{"ClearAndSwitchingKeepAHeldCopy", {"copy", "clear", "slot5", "draw"}, true, true},
        Scenario{"ADoubleClickTogglesTwice", {"draw", "draw"}, false, false},
        Scenario{"PasteWithoutCopyDoesNothing", {"draw", "paste"}, true, false}),
    [](const testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

TEST(ImageStore, StoreWritesEachLedAtItsPanelPositionInTheCurrentSlot) {
  ImageStore store = startedStore();
  store.selectSlot(3);
  store.pressLed(7);  // top left
  EXPECT_EQ(store.pressedLed(), 7);
  // Leaving slot 3 is what writes the press into the set.
  store.selectSlot(4);
  ImageSet expected{};
  expected[slotOffset(3) + 175] = 1;
  // Comparing the whole set also shows that no other byte changed.
  EXPECT_EQ(store.imageSet(), expected);
  EXPECT_EQ(store.currentSlot(), 4);
}

TEST(ImageStore, ClearAllKeepsTheOptionBytesAndTheGrid) {
  ImageStore store = startedStore();
  store.setDisplayModes(1, 1);
  store.pressLed(kLed);
  // Leaving slot 0 stores its lit LED, which gives clearAll a stored picture to wipe. The next
  // press lights slot 9 on the grid only.
  store.selectSlot(9);
  store.pressLed(kLed);
  store.clearAll();
  EXPECT_EQ(store.rateDisplayMode(), 1);
  EXPECT_EQ(store.idleDisplayMode(), 1);
  EXPECT_EQ(store.currentSlot(), 0);
  EXPECT_TRUE(store.lit(kLed));  // not repainted
  // Stops short of the rate option byte, which holds 1 here and would fail the check.
  for (std::size_t i = 0; i < kRateDisplayModeOffset; ++i) ASSERT_EQ(store.imageSet()[i], 0) << i;
}

TEST(ImageStore, DisplayModesKeepAnyIndexButZeroAsTheSecondEntry) {
  struct Case {
    int index;
    std::uint8_t stored;
  };
  // The mode not under test is set to 0, so mixing up the two arguments would show for the indexes
  // 1 and -1.
  for (const Case& k : {Case{0, 0}, Case{1, 1}, Case{-1, 1}}) {
    ImageStore store;
    store.setDisplayModes(k.index, 0);
    EXPECT_EQ(store.rateDisplayMode(), k.stored) << k.index;
    store.setDisplayModes(0, k.index);
    EXPECT_EQ(store.idleDisplayMode(), k.stored) << k.index;
  }
}

TEST(ImageStore, LoadingASetShowsSlotZeroAndKeepsTheCopy) {
  ImageStore store = startedStore();
  store.selectSlot(2);
  store.copySlot();
  store.pressLed(5);  // an unstored edit, dropped by the load
  ImageSet loaded{};
  // Any nonzero byte counts as lit or set: 0xFF lights kLed, and 0x80 in the idle byte below reads
  // back as 1.
  loaded[slotOffset(0) + PanelByteOrder[kLed]] = 0xFF;
  // Byte 0 of a slot belongs to LED 351, which is where the paste at the end must show it.
  loaded[slotOffset(2) + 0] = 0x01;
  loaded[kIdleDisplayModeOffset] = 0x80;
  store.loadImageSet(loaded);
  EXPECT_EQ(store.currentSlot(), 0);
  EXPECT_TRUE(store.lit(kLed));
  EXPECT_FALSE(store.lit(5));
  EXPECT_EQ(store.idleDisplayMode(), 1);
  EXPECT_TRUE(store.copyHeld());
  store.pasteSlot();  // pastes slot 2 as just loaded
  EXPECT_TRUE(store.lit(351));
  EXPECT_FALSE(store.lit(kLed));
}

TEST(ImageStore, ImportedGridReachesTheSlotOnlyWhenStored) {
  ImageStore store = startedStore();
  LedGrid picture{};
  picture[0] = picture[351] = true;
  store.setGrid(picture);
  EXPECT_EQ(store.imageSet(), ImageSet{});
  store.selectSlot(1);
  // LED 0 is stored at byte 176 and LED 351 at byte 0, so a store that copied the grid in LED
  // order would fail here.
  EXPECT_EQ(store.imageSet()[slotOffset(0) + 176], 1);
  EXPECT_EQ(store.imageSet()[slotOffset(0) + 0], 1);
}

TEST(ImageStore, RevisionsCountOnlyStoredChanges) {
  ImageStore store = startedStore();
  const auto revisions = [&] {
    std::vector<std::uint32_t> all;
    for (SlotIndex slot = 0; slot < kSlotCount; ++slot) all.push_back(store.revision(slot));
    return all;
  };
  // Counts are compared with this snapshot, so the test does not depend on the value they start
  // from.
  const auto start = revisions();
  store.selectSlot(3);  // storing an unchanged grid
  store.clearSlot();    // clearing a dark slot
  store.clearAll();
  EXPECT_EQ(revisions(), start);

  store.selectSlot(3);
  store.pressLed(kLed);
  EXPECT_EQ(revisions(), start);  // only the grid so far
  store.selectSlot(4);
  auto expected = start;
  ++expected[3];
  EXPECT_EQ(revisions(), expected);
  // Coming back stores the dark grid into slot 4, which was dark already, so its count stays.
  store.selectSlot(3);
  store.copySlot();
  store.pasteSlot();  // the same picture: no change
  EXPECT_EQ(revisions(), expected);
  store.clearSlot();
  // Clearing a lit slot is a stored change, so slot 3 ends two above its start.
  ++expected[3];
  EXPECT_EQ(revisions(), expected);
}

}  // namespace
}  // namespace model
