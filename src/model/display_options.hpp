#pragma once

#include <array>

// The entries of the two option boxes (UTF-8), index 0 first. The set keeps the
// chosen index of each in its last two bytes; the editor only stores the choice.
namespace model {

// How the device shows a rate: with the bit depth, or the rate alone.
inline constexpr std::array<const char*, 2> kRateDisplayModeEntries = {
    "Отображать битность. Например:  16-44,1",
    "Отображать только частоту. Например:  44,1кГц",
};

// What the device shows for a stream of zeros: the bit depth, or the selected input.
inline constexpr std::array<const char*, 2> kIdleDisplayModeEntries = {
    "При нулевом потоке отображать битность. Например: 0-44,1",
    "При нулевом потоке отображать выбранный вход. Например: USB",
};

// The choice each box stands for. A file keeps the first as 0 and the second as 1; a text
// typed into a box counts as the second, as the file cannot tell them apart.
enum class RateDisplayMode { kWithBitDepth, kRateAlone };
enum class IdleDisplayMode { kBitDepth, kSelectedInput };

struct DisplayModes {
  RateDisplayMode rate = RateDisplayMode::kWithBitDepth;
  IdleDisplayMode idle = IdleDisplayMode::kBitDepth;
  friend bool operator==(const DisplayModes&, const DisplayModes&) = default;
};

}  // namespace model
