/*
 * Checks the slot catalogue against values written out by hand: the caption of each slot, that no
 * two captions are equal, and where the last slot lies in the image set. The expected captions are
 * spelled out, not built by a formula, so a wrong order in the catalogue cannot repeat itself
 * here. The tests share no state of their own.
 */
#include "model/slot_catalogue.hpp"

#include <gtest/gtest.h>

#include <array>

#include "model/image_set.hpp"

namespace model {
namespace {

// Every caption in list order, written out by hand: depth 0 has three spaces after "бит".
TEST(SlotCatalogue, AllCaptionsInListOrderWithTheirExactSpaces) {
  // Within 16 to 47 the depth changes fastest, so the slot is 16 + 4 * rate + depth: "24 бит -
  // 88.2 кГц" has rate 2 and depth 2, slot 26.
  constexpr auto expected = std::to_array<const char*>({
      // 0-7: input not connected
      "USB не подключен",
      "S/PDIF-1 не подключен",
      "S/PDIF-2 не подключен",
      "S/PDIF-3 не подключен",
      "S/PDIF-4 не подключен",
      "S/PDIF-5 не подключен",
      "S/PDIF-6 не подключен",
      "AUX I2S не подключен",
      // 8-15: input selected
      "USB",
      "S/PDIF-1",
      "S/PDIF-2",
      "S/PDIF-3",
      "S/PDIF-4",
      "S/PDIF-5",
      "S/PDIF-6",
      "AUX I2S",
      // 16-47: depth within rate
      "0 бит   - 44.1 кГц",
      "16 бит - 44.1 кГц",
      "24 бит - 44.1 кГц",
      "32 бит - 44.1 кГц",
      "0 бит   - 48.0 кГц",
      "16 бит - 48.0 кГц",
      "24 бит - 48.0 кГц",
      "32 бит - 48.0 кГц",
      "0 бит   - 88.2 кГц",
      "16 бит - 88.2 кГц",
      "24 бит - 88.2 кГц",
      "32 бит - 88.2 кГц",
      "0 бит   - 96.0 кГц",
      "16 бит - 96.0 кГц",
      "24 бит - 96.0 кГц",
      "32 бит - 96.0 кГц",
      "0 бит   - 176.4 кГц",
      "16 бит - 176.4 кГц",
      "24 бит - 176.4 кГц",
      "32 бит - 176.4 кГц",
      "0 бит   - 192.0 кГц",
      "16 бит - 192.0 кГц",
      "24 бит - 192.0 кГц",
      "32 бит - 192.0 кГц",
      "0 бит   - 352.8 кГц",
      "16 бит - 352.8 кГц",
      "24 бит - 352.8 кГц",
      "32 бит - 352.8 кГц",
      "0 бит   - 384.0 кГц",
      "16 бит - 384.0 кГц",
      "24 бит - 384.0 кГц",
      "32 бит - 384.0 кГц",
      // 48-55: DSD
      "DSD64 в сетке 44.1 кГц",
      "DSD64 в сетке 48.0 кГц",
      "DSD128 в сетке 44.1 кГц",
      "DSD128 в сетке 48.0 кГц",
      "DSD256 в сетке 44.1 кГц",
      "DSD256 в сетке 48.0 кГц",
      "DSD512 в сетке 44.1 кГц",
      "DSD512 в сетке 48.0 кГц",
      // 56-57: DoP
      "DoP64 в сетке 44.1 кГц",
      "DoP64 в сетке 48.0 кГц",
      // 58-65: rate alone
      "44.1 кГц без битности",
      "48.0 кГц без битности",
      "88.2 кГц без битности",
      "96.0 кГц без битности",
      "176.4 кГц без битности",
      "192.0 кГц без битности",
      "352.8 кГц без битности",
      "384.0 кГц без битности",
  });
  // The array takes its length from the list, so a caption added or dropped stops the build before
  // the loop can index past the end.
  static_assert(expected.size() == kSlotCount);
  const auto& captions = slotCaptions();
  for (int slot = 0; slot < kSlotCount; ++slot) {
    EXPECT_EQ(captions[slot], expected[slot]) << "slot " << slot;
  }
}

TEST(SlotCatalogue, EveryCaptionIsDistinct) {
  const auto& captions = slotCaptions();
  // Starting b after a compares each pair once and never a caption with itself: 66 slots make 2145
  // pairs.
  for (int a = 0; a < kSlotCount; ++a)
    for (int b = a + 1; b < kSlotCount; ++b) EXPECT_NE(captions[a], captions[b]);
}

TEST(SlotCatalogue, LastSlotEndsJustBeforeTheOptionBytes) {
  EXPECT_EQ(slotOffset(65), 22880u);
  // Fixes a slot at 352 bytes: 65 * 352 = 22880, and 22880 + 351 = 23231.
  EXPECT_EQ(slotOffset(65) + kSlotImageSize - 1, 23231u);
  // Two bytes remain after the last slot's byte 23231.
  EXPECT_EQ(kImageSetSize, 23234u);
}

}  // namespace
}  // namespace model
