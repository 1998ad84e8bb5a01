#include "model/flood_fill.hpp"

#include <array>
#include <cstdint>

namespace model {
namespace {

// A column's eight LEDs as the bits of a byte, bit i being LED 8 * column + i (row
// 7 - i): the LED numbering already groups the matrix so.
using Columns = std::array<std::uint8_t, kColumns>;

// The region's LEDs in one column, grown up and down through `open` LEDs.
std::uint8_t spread(std::uint8_t seed, std::uint8_t open) {
  for (;;) {
    const auto grown = static_cast<std::uint8_t>((seed | seed << 1 | seed >> 1) & open);
    if (grown == seed) return seed;
    seed = grown;
  }
}

}  // namespace

LedSet floodRegion(const LedGrid& grid, LedPosition start) {
  const bool state = grid[ledNumber(start.column, start.row)];
  Columns open{};
  for (LedNumber n = 0; n < kLedCount; ++n)
    if (grid[n] == state) open[columnOf(n)] |= static_cast<std::uint8_t>(1u << (n % kRows));

  // Sweeps left to right and back, each column taking what its neighbours reach into it,
  // until a sweep adds nothing. A region that winds back and forth across columns needs
  // one sweep per turn; an open one is done in two.
  Columns region{};
  region[start.column] =
      spread(static_cast<std::uint8_t>(1u << (kRows - 1 - start.row)), open[start.column]);
  for (bool grew = true; grew;) {
    grew = false;
    const auto visit = [&](int c) {
      std::uint8_t seed = region[c];
      if (c > 0) seed |= region[c - 1];
      if (c < kColumns - 1) seed |= region[c + 1];
      const std::uint8_t grown = spread(seed & open[c], open[c]);
      if (grown != region[c]) {
        region[c] = grown;
        grew = true;
      }
    };
    for (int c = 0; c < kColumns; ++c) visit(c);
    for (int c = kColumns - 1; c >= 0; --c) visit(c);
  }

  LedSet set;
  for (LedNumber n = 0; n < kLedCount; ++n)
    if (region[columnOf(n)] >> (n % kRows) & 1u) set.set(static_cast<std::size_t>(n));
  return set;
}

LedGrid floodFilled(const LedGrid& grid, LedPosition start) {
  LedGrid out = grid;
  paint(out, floodRegion(grid, start), !grid[ledNumber(start.column, start.row)]);
  return out;
}

}  // namespace model
