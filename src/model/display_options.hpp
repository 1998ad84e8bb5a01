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

}  // namespace model
