#pragma once

#include <bitset>
#include <vector>

#include "model/display_options.hpp"
#include "model/slot_catalogue.hpp"

// What the device is doing, and which of the 66 pictures it shows for that.
namespace model {

enum class StreamKind { kNotConnected, kSelected, kPcm, kZeroStream, kDsd, kDop64 };

// A device state. Each index counts in the catalogue's order (kInputNames, kRateNames,
// kDepthNames, kDsdRateNames, kGridNames); a kind reads only the fields it needs, so the
// others may hold anything.
struct DeviceState {
  StreamKind kind = StreamKind::kNotConnected;
  int input = 0;    // 0-7
  int depth = 1;    // 1-3 (16, 24, 32 bits): a stream of samples is never 0 bits deep
  int rate = 0;     // 0-7
  int dsdRate = 0;  // 0-3 (DSD64 to DSD512)
  int grid = 0;     // 0-1 (44.1 and 48.0 kHz)
  friend bool operator==(const DeviceState&, const DeviceState&) = default;
};

// The slot the device shows in `state` under `modes`. A field outside its range is taken
// as the nearest end of it, so the result is always a slot.
SlotIndex shownSlot(const DeviceState& state, const DisplayModes& modes);

// Every distinct state: each kind with every value of the fields it reads (the others at
// their defaults).
std::vector<DeviceState> allDeviceStates();

// The slots that no state shows under `modes`: their pictures never reach the device.
std::bitset<kSlotCount> unusedSlots(const DisplayModes& modes);

}  // namespace model
