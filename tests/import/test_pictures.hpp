#pragma once

#include <cstdint>

#include "import/bitmap.hpp"
#include "model/image_set.hpp"
#include "support/bmp_writer.hpp"
#include "support/led_oracle.hpp"

// Pictures for the tests and what the import must make of them, worked out from the
// picture itself, without the decoder.
namespace bmptest {

inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};

// Rows of runs of random length and colour, the colours drawn from the first
// `colours` of black, white, red and blue: the same seed gives the same picture.
Image randomImage(int width, int height, int colours, std::uint32_t seed);

// The picture's import area as the decoder must report it.
bmp::Picture expectedPicture(const Image& image);

}  // namespace bmptest
