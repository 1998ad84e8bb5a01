/*
 * Checks the default texts, the pictures made from them and their storing in an image set. The
 * texts are held against a hand-written sample and, through the numbers in them, against the slot
 * captions. The pictures are measured by their lit columns, compared with one another, and finally
 * read back from a set that held other contents before.
 */
#include "model/default_set.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "lit_columns.hpp"
#include "model/text_picture.hpp"

namespace model {
namespace {

// The whole-number parts of the numbers in a text: "16 бит - 44.1 кГц" gives 16, 44.
std::vector<int> wholeNumbers(const std::string& text) {
  std::vector<int> numbers;
  for (std::size_t i = 0; i < text.size();) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    int value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
      value = value * 10 + (text[i] - '0');
    numbers.push_back(value);
    // A separator counts only with a digit after it. The empty loop then steps over the fraction,
    // so "16-44,1" gives 16 and 44, the same as a text that leaves the fraction out.
    if (i + 1 < text.size() && (text[i] == '.' || text[i] == ',') &&
        std::isdigit(static_cast<unsigned char>(text[i + 1])))
      for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
      }
  }
  return numbers;
}

TEST(DefaultSet, TextsInTheDevicesShortForms) {
  struct Case {
    SlotIndex slot;
    const char* text;
  };
  // Slots 0 and 8 share one text, as do 7 and 15: what tells a not-connected input apart is in the
  // picture, not in the text.
  const Case cases[] = {
      {0, "USB"},       {1, "S/PDIF-1"},  {7, "AUX I2S"},    {8, "USB"},       {15, "AUX I2S"},
      {16, "0-44,1"},   {17, "16-44,1"},  {21, "16-48"},     {42, "24-352,8"}, {47, "32-384"},
      {48, "DSD64/44"}, {49, "DSD64/48"}, {55, "DSD512/48"}, {56, "DoP64/44"}, {57, "DoP64/48"},
      {58, "44,1кГц"},  {63, "192кГц"},   {65, "384кГц"},
  };
  for (const Case& k : cases) EXPECT_EQ(defaultSlotText(k.slot), k.text) << "slot " << k.slot;
}

// Each text carries the numbers of its slot's caption (input number, depth, rate, DSD rate,
// grid), so a short form paired with the wrong caption shows.
TEST(DefaultSet, TextsFollowTheCatalogueSlotBySlot) {
  for (SlotIndex s = 0; s < kSlotCount; ++s)
    EXPECT_EQ(wholeNumbers(defaultSlotText(s)), wholeNumbers(slotCaptions()[s]))
        << "slot " << s << ": " << defaultSlotText(s) << " / " << slotCaptions()[s];
}

TEST(DefaultSet, EveryPictureFitsUncutCentredAndLit) {
  const auto pictures = defaultSlotPictures();
  for (SlotIndex s = 0; s < kSlotCount; ++s) {
    LedGrid text{};
    // This grid serves only for the return value; the margins below are measured on the finished
    // pictures.
    EXPECT_EQ(drawText(text, defaultSlotText(s), TextAlign::kCentre), 0) << "slot " << s;

    ASSERT_NE(firstLitColumn(pictures[s]), -1) << "slot " << s;
    const int leftMargin = firstLitColumn(pictures[s]);
    const int rightMargin = kColumns - 1 - lastLitColumn(pictures[s]);
    // An odd number of spare columns puts the extra one on the right: 37 lit columns of 44 leave
    // 7, so 3 on the left and 4 on the right.
    EXPECT_TRUE(rightMargin == leftMargin || rightMargin == leftMargin + 1)
        << "slot " << s << ": margins " << leftMargin << " and " << rightMargin;
  }
}

TEST(DefaultSet, AllSixtySixPicturesDiffer) {
  const auto pictures = defaultSlotPictures();
  for (SlotIndex a = 0; a < kSlotCount; ++a)
    for (SlotIndex b = a + 1; b < kSlotCount; ++b)
      EXPECT_NE(pictures[a], pictures[b]) << "slots " << a << " and " << b;
}

// A not-connected input is its connected picture with a line added in one row, standing out
// beyond the text on both sides.
TEST(DefaultSet, NotConnectedInputsAreTheConnectedOnesStruckThrough) {
  const auto pictures = defaultSlotPictures();
  // Slot s shows an input not connected and s + 8 the same input connected, so s stops at 7.
  for (SlotIndex s = 0; s < 8; ++s) {
    EXPECT_TRUE(defaultSlotStruckThrough(s));
    EXPECT_FALSE(defaultSlotStruckThrough(s + 8));
    std::vector<int> addedRows;
    for (LedNumber n = 0; n < kLedCount; ++n) {
      // The line may only add light. Where it crosses the text, the LED is lit in both pictures
      // and so is not counted as added.
      EXPECT_FALSE(pictures[s + 8][n] && !pictures[s][n]) << "slot " << s << ", LED " << n;
      if (pictures[s][n] && !pictures[s + 8][n]) addedRows.push_back(rowOf(n));
    }
    // all_of is true for an empty list, so a picture with no line at all would pass the one-row
    // check below.
    ASSERT_FALSE(addedRows.empty()) << "slot " << s;
    EXPECT_LT(firstLitColumn(pictures[s]), firstLitColumn(pictures[s + 8])) << "slot " << s;
    EXPECT_GT(lastLitColumn(pictures[s]), lastLitColumn(pictures[s + 8])) << "slot " << s;
    EXPECT_TRUE(std::all_of(addedRows.begin(), addedRows.end(),
                            [&](int r) { return r == addedRows.front(); }))
        << "slot " << s;
  }
}

TEST(DefaultSet, StoringFillsEverySlotAndKeepsTheOptionBytes) {
  ImageSet set;
  // Storing has to write over old contents, hence a set full of ones. The option bytes then get 2
  // and 0, both different from the fill.
  set.fill(1);
  set[kRateDisplayModeOffset] = 2;
  set[kIdleDisplayModeOffset] = 0;
  storeDefaultPictures(set);
  const auto pictures = defaultSlotPictures();
  for (SlotIndex s = 0; s < kSlotCount; ++s) EXPECT_EQ(slotGrid(set, s), pictures[s]) << s;
  EXPECT_EQ(set[kRateDisplayModeOffset], 2);
  EXPECT_EQ(set[kIdleDisplayModeOffset], 0);
}

}  // namespace
}  // namespace model
