#pragma once

#include <string>

#include "model/image_set.hpp"

namespace cli {

inline constexpr char kLitChar = '#';
inline constexpr char kDarkChar = '.';

// Eight lines of 44 characters, the top row first: the picture as the matrix shows it.
std::string drawLeds(const model::LedGrid& grid);

}  // namespace cli
