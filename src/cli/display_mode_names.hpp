#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "model/display_options.hpp"
#include "model/image_set.hpp"

// The two option bytes under short names a script can type. The entry texts are the
// option boxes' own, from the model.
namespace cli {

struct DisplayMode {
  const char* name;    // as the editor's model names the byte
  const char* flag;    // the command-line option that sets it
  std::size_t offset;  // of its byte in the set
  std::array<const char*, 2> shortNames;
  const std::array<const char*, 2>& entries;
};

inline constexpr DisplayMode kRateDisplayMode{"RateDisplayMode",
                                              "rate-mode",
                                              model::kRateDisplayModeOffset,
                                              {"depth", "rate"},
                                              model::kRateDisplayModeEntries};
inline constexpr DisplayMode kIdleDisplayMode{"IdleDisplayMode",
                                              "idle-mode",
                                              model::kIdleDisplayModeOffset,
                                              {"depth", "input"},
                                              model::kIdleDisplayModeEntries};

// "0", "1" or one of the short names; nothing for anything else.
inline std::optional<int> parseDisplayMode(const DisplayMode& mode, std::string_view text) {
  for (int i = 0; i < 2; ++i) {
    if (text == std::string_view(i == 0 ? "0" : "1") || text == mode.shortNames[i]) return i;
  }
  return std::nullopt;
}

}  // namespace cli
