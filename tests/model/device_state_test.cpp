/*
 * Checks which slot a device state shows under the two display options, which slots a pair of
 * options leaves unused, and which texts are read as rates, depths, DSD rates, grids and inputs.
 * The slot rule is tested from two sides: against numbers worked out by hand, and over the full
 * list of states against captions put together from the value names. The unused slots are compared
 * as ascending lists.
 */
#include "model/device_state.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/device_state_text.hpp"

namespace model {
namespace {

// UnusedSlots takes these pairs by index, so their order is fixed: indexes 1 and 3 show the rate
// alone, indexes 2 and 3 show the selected input.
constexpr DisplayModes kAllModes[] = {
    {RateDisplayMode::kWithBitDepth, IdleDisplayMode::kBitDepth},
    {RateDisplayMode::kRateAlone, IdleDisplayMode::kBitDepth},
    {RateDisplayMode::kWithBitDepth, IdleDisplayMode::kSelectedInput},
    {RateDisplayMode::kRateAlone, IdleDisplayMode::kSelectedInput},
};

std::string describe(const DeviceState& s, const DisplayModes& m) {
  return "kind " + std::to_string(static_cast<int>(s.kind)) + " input " + std::to_string(s.input) +
         " depth " + std::to_string(s.depth) + " rate " + std::to_string(s.rate) + " dsd " +
         std::to_string(s.dsdRate) + " grid " + std::to_string(s.grid) + " modes " +
         std::to_string(static_cast<int>(m.rate)) + std::to_string(static_cast<int>(m.idle));
}

struct RuleCase {
  DeviceState state;
  RateDisplayMode rate;
  IdleDisplayMode idle;
  SlotIndex slot;
};

// Each kind under both values of both options, with numbers worked out by hand; an
// option a kind does not read must not move its slot.
TEST(ShownSlot, EachKindUnderEachOption) {
  using enum StreamKind;
  constexpr auto kDepth = RateDisplayMode::kWithBitDepth;
  constexpr auto kAlone = RateDisplayMode::kRateAlone;
  constexpr auto kZeroDepth = IdleDisplayMode::kBitDepth;
  constexpr auto kInput = IdleDisplayMode::kSelectedInput;
  // The numbers follow from where each run starts: input for not connected, 8 + input for
  // selected, 16 + 4 * rate + depth for PCM, 58 + rate for the rate alone, 48 + 2 * dsdRate + grid
  // for DSD and 56 + grid for DoP. So rate 3 with depth 2 gives 16 + 12 + 2 = 30, or 61 without
  // the depth. A zero stream takes the PCM place with depth 0, 16 + 12 = 28, or the selected
  // input's slot, 8 + 5 = 13.
  const RuleCase cases[] = {
      {{.kind = kNotConnected, .input = 0}, kDepth, kZeroDepth, 0},
      {{.kind = kNotConnected, .input = 7}, kAlone, kInput, 7},
      {{.kind = kNotConnected, .input = 3, .rate = 5}, kDepth, kInput, 3},
      {{.kind = kSelected, .input = 0}, kAlone, kZeroDepth, 8},
      {{.kind = kSelected, .input = 7}, kDepth, kInput, 15},
      // 24 bits at 96 kHz: rate 3, depth index 2.
      {{.kind = kPcm, .input = 2, .depth = 2, .rate = 3}, kDepth, kZeroDepth, 30},
      {{.kind = kPcm, .input = 2, .depth = 2, .rate = 3}, kDepth, kInput, 30},
      {{.kind = kPcm, .input = 2, .depth = 2, .rate = 3}, kAlone, kZeroDepth, 61},
      {{.kind = kPcm, .input = 2, .depth = 2, .rate = 3}, kAlone, kInput, 61},
      {{.kind = kPcm, .depth = 1, .rate = 0}, kDepth, kZeroDepth, 17},
      {{.kind = kPcm, .depth = 3, .rate = 7}, kDepth, kZeroDepth, 47},
      {{.kind = kPcm, .depth = 3, .rate = 7}, kAlone, kZeroDepth, 65},
      {{.kind = kZeroStream, .input = 5, .rate = 3}, kDepth, kZeroDepth, 28},
      {{.kind = kZeroStream, .input = 5, .rate = 3}, kAlone, kZeroDepth, 28},
      {{.kind = kZeroStream, .input = 5, .rate = 3}, kDepth, kInput, 13},
      {{.kind = kZeroStream, .input = 5, .rate = 3}, kAlone, kInput, 13},
      {{.kind = kZeroStream, .rate = 7}, kDepth, kZeroDepth, 44},
      {{.kind = kDsd, .input = 4, .dsdRate = 0, .grid = 0}, kDepth, kZeroDepth, 48},
      {{.kind = kDsd, .input = 4, .dsdRate = 1, .grid = 1}, kAlone, kInput, 51},
      {{.kind = kDsd, .dsdRate = 3, .grid = 1}, kDepth, kInput, 55},
      {{.kind = kDop64, .input = 6, .grid = 0}, kAlone, kZeroDepth, 56},
      {{.kind = kDop64, .grid = 1}, kDepth, kInput, 57},
  };
  for (const RuleCase& c : cases) {
    const DisplayModes modes{c.rate, c.idle};
    EXPECT_EQ(shownSlot(c.state, modes), c.slot) << describe(c.state, modes);
  }
}

// The caption a state's slot must have, put together from the value names alone, so the
// rule's arithmetic is checked against the list's own wording.
std::string expectedCaption(const DeviceState& s, const DisplayModes& m) {
  // Input, rate and grid are looked up before the kind is known, so they must be in range even for
  // a kind that ignores them. Depth and DSD rate are read only in their own cases.
  const std::string input = kInputNames[s.input];
  const std::string rate = kRateNames[s.rate].caption;
  const std::string grid = kGridNames[s.grid].caption;
  switch (s.kind) {
    case StreamKind::kNotConnected:
      return input + " не подключен";
    case StreamKind::kSelected:
      return input;
    case StreamKind::kPcm:
      if (m.rate == RateDisplayMode::kRateAlone) return rate + " кГц без битности";
      return std::string(kDepthNames[s.depth]) + " бит - " + rate + " кГц";
    case StreamKind::kZeroStream:
      if (m.idle == IdleDisplayMode::kSelectedInput) return input;
      // Three spaces follow the unit here, against one in the PCM captions. Whole strings are
      // compared, so the spacing counts.
      return "0 бит   - " + rate + " кГц";
    case StreamKind::kDsd:
      return std::string(kDsdRateNames[s.dsdRate]) + " в сетке " + grid + " кГц";
    case StreamKind::kDop64:
      return "DoP64 в сетке " + grid + " кГц";
  }
  // Reached only by a kind with no case above, which gets an empty caption.
  return {};
}

TEST(ShownSlot, EveryStateShowsTheSlotCaptionedForItUnderEveryOptionPair) {
  const std::vector<DeviceState> states = allDeviceStates();
  // 8 inputs x (not connected, selected, 8 rates x 3 depths, 8 zero rates, 8 DSD, 2 DoP).
  ASSERT_EQ(states.size(), 8u * (1 + 1 + 24 + 8 + 8 + 2));
  for (const DisplayModes& modes : kAllModes) {
    for (const DeviceState& state : states) {
      const SlotIndex slot = shownSlot(state, modes);
      // These two must stop the test, not just report: the slot is used as an index right after.
      ASSERT_GE(slot, 0);
      ASSERT_LT(slot, kSlotCount);
      EXPECT_EQ(slotCaptions()[slot], expectedCaption(state, modes)) << describe(state, modes);
    }
  }
}

TEST(ShownSlot, FieldsOutOfRangeStayInsideTheirRuns) {
  const DisplayModes modes;
  // An input goes to the nearest end of 0 to 7, so 99 counts as 7 and gives 8 + 7 = 15.
  EXPECT_EQ(shownSlot({.kind = StreamKind::kSelected, .input = 99}, modes), 15);
  EXPECT_EQ(shownSlot({.kind = StreamKind::kNotConnected, .input = -4}, modes), 0);
  // Depth 0 is not a PCM depth: the nearest one is 16 bits.
  EXPECT_EQ(shownSlot({.kind = StreamKind::kPcm, .depth = 0, .rate = 0}, modes), 17);
  // Depth 9 counts as 3 and rate 9 as 7: 16 + 28 + 3 = 47. Taken as they are, they would give 61,
  // a slot of the rate-alone run.
  EXPECT_EQ(shownSlot({.kind = StreamKind::kPcm, .depth = 9, .rate = 9}, modes), 47);
  // Again the nearest values, 3 and 1: 48 + 6 + 1 = 55, where the raw ones would reach 58.
  EXPECT_EQ(shownSlot({.kind = StreamKind::kDsd, .dsdRate = 4, .grid = 2}, modes), 55);
  // Grid -1 counts as 0; used raw it would give 55, the last DSD slot.
  EXPECT_EQ(shownSlot({.kind = StreamKind::kDop64, .grid = -1}, modes), 56);
}

// The result is in ascending order, so the expected lists must be too.
std::vector<SlotIndex> slotsIn(const std::bitset<kSlotCount>& set) {
  std::vector<SlotIndex> slots;
  for (SlotIndex s = 0; s < kSlotCount; ++s) {
    if (set.test(s)) slots.push_back(s);
  }
  return slots;
}

// last is included when a step lands on it: 16, 44, 4 gives 16, 20 and so on up to 44. The step
// must be positive, or the loop does not end as meant.
std::vector<SlotIndex> range(SlotIndex first, SlotIndex last, int step = 1) {
  std::vector<SlotIndex> slots;
  for (SlotIndex s = first; s <= last; s += step) slots.push_back(s);
  return slots;
}

TEST(UnusedSlots, ForEachPairOfOptions) {
  const std::vector<SlotIndex> rateAlone = range(58, 65);
  const std::vector<SlotIndex> depthZero = range(16, 44, 4);
  std::vector<SlotIndex> depthsAndRates;
  for (SlotIndex s = 16; s <= 47; ++s) {
    // Each rate has four slots here with depth 0 first, so 16 is left out and 17 to 19 are kept.
    if ((s - 16) % 4 != 0) depthsAndRates.push_back(s);
  }
  std::vector<SlotIndex> rateAloneAndDepthZero = depthZero;
  // Appending keeps the order ascending, since the depth-zero slots end at 44 and these start at
  // 58.
  rateAloneAndDepthZero.insert(rateAloneAndDepthZero.end(), rateAlone.begin(), rateAlone.end());

  EXPECT_EQ(slotsIn(unusedSlots(kAllModes[0])), rateAlone);
  EXPECT_EQ(slotsIn(unusedSlots(kAllModes[1])), depthsAndRates);
  EXPECT_EQ(slotsIn(unusedSlots(kAllModes[2])), rateAloneAndDepthZero);
  // With both options changed, PCM moves to 58 to 65 and the zero stream to 8 to 15, so nothing
  // shows 16 to 47.
  EXPECT_EQ(slotsIn(unusedSlots(kAllModes[3])), range(16, 47));
}

TEST(DeviceStateText, RatesAsCaptionsAndDefaultTextsWriteThem) {
  const std::pair<const char*, int> good[] = {
      {"44.1", 0},  {"44,1", 0},  {"48.0", 1},  {"48", 1},    {"88.2", 2}, {"88,2", 2},
      {"96.0", 3},  {"96", 3},    {"176.4", 4}, {"176,4", 4}, {"192", 5},  {"192.0", 5},
      {"352,8", 6}, {"352.8", 6}, {"384", 7},   {"384.0", 7},
  };
  for (const auto& [text, rate] : good) EXPECT_EQ(rateFromText(text), rate) << text;
  // Only the listed spellings count, not the numeric value: "44.10" fails though it equals 44.1,
  // and "48,0" fails though "48.0" is accepted. A bare "44" is no rate, yet it is a grid.
  for (const char* bad : {"", "44", "44.10", "48,0", "96 ", " 96", "96кГц", "96.0 кГц", "1", "3",
                          "100", "-96", "DSD64"})
    EXPECT_EQ(rateFromText(bad), std::nullopt) << '"' << bad << '"';
}

TEST(DeviceStateText, DepthsDsdRatesAndGrids) {
  // Indexes start at 1 because index 0 is the place of the 0-bit slots; the text "0" is refused,
  // not turned into that index.
  EXPECT_EQ(depthFromText("16"), 1);
  EXPECT_EQ(depthFromText("24"), 2);
  EXPECT_EQ(depthFromText("32"), 3);
  for (const char* bad : {"0", "8", "1", "016", "24 бит", ""})
    EXPECT_EQ(depthFromText(bad), std::nullopt) << '"' << bad << '"';

  EXPECT_EQ(dsdRateFromText("DSD64"), 0);
  EXPECT_EQ(dsdRateFromText("DSD128"), 1);
  EXPECT_EQ(dsdRateFromText("DSD256"), 2);
  EXPECT_EQ(dsdRateFromText("DSD512"), 3);
  for (const char* bad : {"DSD32", "DSD1024", "DoP64", "64", "DSD", ""})
    EXPECT_EQ(dsdRateFromText(bad), std::nullopt) << '"' << bad << '"';

  // "44" and "48" as the DSD default pictures write the grid.
  const std::pair<const char*, int> grids[] = {
      {"44.1", 0}, {"44,1", 0}, {"44", 0}, {"48.0", 1}, {"48", 1}};
  for (const auto& [text, grid] : grids) EXPECT_EQ(gridFromText(text), grid) << text;
  // "44" is short for 44.1, so "44.0" is refused, while "88.2" and "96" are rates but not grids.
  for (const char* bad : {"88.2", "96", "0", "1", "", "44.0", "48,0", "48.", " 44", "4"})
    EXPECT_EQ(gridFromText(bad), std::nullopt) << '"' << bad << '"';
}

TEST(DeviceStateText, InputsByNameOrNumber) {
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(inputFromText(kInputNames[i]), i);
    EXPECT_EQ(inputFromText(std::to_string(i)), i);
    // The name is the caption of the slot that shows the input selected.
    EXPECT_EQ(inputFromText(slotCaptions()[8 + i]), i);
  }
  // A number must be one bare digit from 0 to 7, and a name must match whole and in case. The long
  // row of nines does not fit an int and must still give no input.
  for (const char* bad : {"8", "-1", "+1", "1.0", " 1", "usb", "S/PDIF", "S/PDIF-7", "AUX",
                          "USB не подключен", "99999999999999999999", ""})
    EXPECT_EQ(inputFromText(bad), std::nullopt) << '"' << bad << '"';
}

}  // namespace
}  // namespace model
