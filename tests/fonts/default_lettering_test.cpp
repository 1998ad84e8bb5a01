#include "fonts/default_lettering.hpp"

#include <gtest/gtest.h>

#include "model/default_set.hpp"

namespace fonts {
namespace {

TEST(DefaultLettering, TheBuiltInFontWithTheDefaultStyleGivesTodaysSetByteForByte) {
  const Font font = Font::builtIn(BuiltInFont::kStandard);
  EXPECT_EQ(defaultSlotPictures(font), model::defaultSlotPictures());
}

TEST(DefaultLettering, InTheNarrowFontEveryTextFitsAndInputsAreStillStruckThrough) {
  const Font font = Font::builtIn(BuiltInFont::kNarrow);
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    SCOPED_TRACE(model::defaultSlotText(slot));
    const DefaultPicture picture = defaultSlotPicture(font, slot);
    EXPECT_EQ(picture.overflow, 0);
  }
  // A struck input differs from its text alone by the strike's row, which reaches past it.
  const DefaultPicture usb = defaultSlotPicture(font, 0);
  const TextPicture text = drawText(font, model::defaultSlotText(0), model::TextAlign::kCentre);
  const int start = model::textStartColumn(text.width, model::TextAlign::kCentre);
  EXPECT_NE(usb.grid, text.grid);
  EXPECT_TRUE(usb.grid[model::ledNumber(start - 2, 4)]);
  EXPECT_FALSE(usb.grid[model::ledNumber(start - 3, 4)]);
}

TEST(DefaultLettering, TheStrikeFollowsTheOffset) {
  const Font font = Font::builtIn(BuiltInFont::kStandard);
  const DefaultPicture raised = defaultSlotPicture(font, 0, {.interval = 1, .offset = 2});
  const int start = model::textStartColumn(
      drawText(font, model::defaultSlotText(0), model::TextAlign::kCentre).width,
      model::TextAlign::kCentre);
  EXPECT_TRUE(raised.grid[model::ledNumber(start - 1, 2)]);
  EXPECT_FALSE(raised.grid[model::ledNumber(start - 1, 4)]);
}

}  // namespace
}  // namespace fonts
