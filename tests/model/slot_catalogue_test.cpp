#include "model/slot_catalogue.hpp"

#include <gtest/gtest.h>

#include "model/image_set.hpp"

namespace model {
namespace {

TEST(SlotCatalogue, CaptionsOfEachGroupWithTheirExactSpaces) {
  const auto& captions = slotCaptions();
  struct Case {
    int slot;
    const char* caption;
  };
  const Case cases[] = {
      {0, "USB не подключен"},
      {7, "AUX I2S не подключен"},
      {8, "USB"},
      {15, "AUX I2S"},
      {16, "0 бит   - 44.1 кГц"},
      {17, "16 бит - 44.1 кГц"},
      {21, "16 бит - 48.0 кГц"},
      {28, "0 бит   - 96.0 кГц"},
      {38, "24 бит - 192.0 кГц"},
      {47, "32 бит - 384.0 кГц"},
      {48, "DSD64 в сетке 44.1 кГц"},
      {55, "DSD512 в сетке 48.0 кГц"},
      {56, "DoP64 в сетке 44.1 кГц"},
      {57, "DoP64 в сетке 48.0 кГц"},
      {58, "44.1 кГц без битности"},
      {65, "384.0 кГц без битности"},
  };
  for (const Case& k : cases) EXPECT_EQ(captions[k.slot], k.caption) << "slot " << k.slot;
}

TEST(SlotCatalogue, EveryCaptionIsDistinct) {
  const auto& captions = slotCaptions();
  for (int a = 0; a < kSlotCount; ++a)
    for (int b = a + 1; b < kSlotCount; ++b) EXPECT_NE(captions[a], captions[b]);
}

TEST(SlotCatalogue, LastSlotEndsJustBeforeTheOptionBytes) {
  EXPECT_EQ(slotOffset(65), 22880u);
  EXPECT_EQ(slotOffset(65) + kSlotImageSize - 1, 23231u);
  EXPECT_EQ(kImageSetSize, 23234u);
}

}  // namespace
}  // namespace model
