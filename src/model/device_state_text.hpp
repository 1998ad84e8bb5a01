#pragma once

#include <optional>
#include <string_view>

// A device state's values read from text (UTF-8), each as the slot captions or the
// default pictures write it. Each returns the catalogue's index, as DeviceState counts,
// or nothing when the whole text is not one of the accepted forms: no spaces, no units.
namespace model {

// "44.1" or "44,1", "96.0" or "96", ...: 0-7.
std::optional<int> rateFromText(std::string_view text);
// "16", "24", "32": the depth indices 1-3.
std::optional<int> depthFromText(std::string_view text);
// "DSD64" to "DSD512": 0-3.
std::optional<int> dsdRateFromText(std::string_view text);
// "44.1", "44,1" or "44"; "48.0" or "48": 0-1. The first two rates' forms, and "44" as
// the DSD default pictures write it.
std::optional<int> gridFromText(std::string_view text);
// An input by its name ("USB", "S/PDIF-1", ..., "AUX I2S") or its number 0-7.
std::optional<int> inputFromText(std::string_view text);

}  // namespace model
