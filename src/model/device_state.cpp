/*
 * Maps a device state to a slot number by arithmetic: each kind of stream has runs of consecutive
 * slots, and the state's indices select the place within one. Which slots stay unseen is answered
 * by listing the possible states and passing each through shownSlot, so both answers rest on the
 * same mapping.
 */
#include "model/device_state.hpp"

#include <algorithm>

namespace model {
namespace {

// Where each run of slots starts in the list; the caption table is built in this order.
constexpr SlotIndex kNotConnectedFirst = 0;
constexpr SlotIndex kSelectedFirst = 8;
constexpr SlotIndex kDepthAndRateFirst = 16;
constexpr SlotIndex kDsdFirst = 48;
constexpr SlotIndex kDop64First = 56;
constexpr SlotIndex kRateAloneFirst = 58;

constexpr int kInputs = static_cast<int>(kInputNames.size());
constexpr int kRates = static_cast<int>(kRateNames.size());
constexpr int kDepths = static_cast<int>(kDepthNames.size());
constexpr int kDsdRates = static_cast<int>(kDsdRateNames.size());
constexpr int kGrids = static_cast<int>(kGridNames.size());

// The runs must meet without gaps: 16 + 8 rates * 4 depths = 48, and 58 + 8 rates = 66 slots.
static_assert(kDsdFirst == kDepthAndRateFirst + kRates * kDepths);
static_assert(kRateAloneFirst + kRates == kSlotCount);

}  // namespace

SlotIndex shownSlot(const DeviceState& state, const DisplayModes& modes) {
  const int input = std::clamp(state.input, 0, kInputs - 1);
  const int rate = std::clamp(state.rate, 0, kRates - 1);
  switch (state.kind) {
    case StreamKind::kNotConnected:
      return kNotConnectedFirst + input;
    case StreamKind::kSelected:
      return kSelectedFirst + input;
    case StreamKind::kPcm:
      if (modes.rate == RateDisplayMode::kRateAlone) return kRateAloneFirst + rate;
      // Rate 2 at depth 2 gives 16 + 4 * 2 + 2 = 26. Clamping the depth to at least 1 keeps
      // samples off the zero stream's slot, which is 24 for that rate.
      return kDepthAndRateFirst + kDepths * rate + std::clamp(state.depth, 1, kDepths - 1);
    case StreamKind::kZeroStream:
      // Only the idle mode counts for a zero stream; the rate mode is not consulted.
      if (modes.idle == IdleDisplayMode::kSelectedInput) return kSelectedFirst + input;
      return kDepthAndRateFirst + kDepths * rate;
    case StreamKind::kDsd:
      return kDsdFirst + kGrids * std::clamp(state.dsdRate, 0, kDsdRates - 1) +
             std::clamp(state.grid, 0, kGrids - 1);
    case StreamKind::kDop64:
      return kDop64First + std::clamp(state.grid, 0, kGrids - 1);
  }
  return kNotConnectedFirst + input;  // not reached: every kind returns above
}

std::vector<DeviceState> allDeviceStates() {
  std::vector<DeviceState> states;
  for (int input = 0; input < kInputs; ++input) {
    states.push_back({.kind = StreamKind::kNotConnected, .input = input});
    states.push_back({.kind = StreamKind::kSelected, .input = input});
    for (int rate = 0; rate < kRates; ++rate) {
      for (int depth = 1; depth < kDepths; ++depth)
        states.push_back({.kind = StreamKind::kPcm, .input = input, .depth = depth, .rate = rate});
      states.push_back({.kind = StreamKind::kZeroStream, .input = input, .rate = rate});
    }
    for (int dsdRate = 0; dsdRate < kDsdRates; ++dsdRate) {
      for (int grid = 0; grid < kGrids; ++grid)
        states.push_back(
            {.kind = StreamKind::kDsd, .input = input, .dsdRate = dsdRate, .grid = grid});
    }
    for (int grid = 0; grid < kGrids; ++grid)
      states.push_back({.kind = StreamKind::kDop64, .input = input, .grid = grid});
  }
  return states;
}

std::bitset<kSlotCount> unusedSlots(const DisplayModes& modes) {
  std::bitset<kSlotCount> unused;
  unused.set();
  // Several states may share a slot, and clearing its bit again changes nothing. With the rate
  // shown alone, the slots of depths 1 to 3 stay set.
  for (const DeviceState& state : allDeviceStates()) unused.reset(shownSlot(state, modes));
  return unused;
}

}  // namespace model
