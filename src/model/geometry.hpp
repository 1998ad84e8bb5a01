#pragma once

#include <array>
#include <cstdint>
#include <optional>

// LED numbering, the matrix's byte order and the LED squares of the window.
// Everything here is a fixed rule without state.
namespace model {

inline constexpr int kColumns = 44;
inline constexpr int kRows = 8;
inline constexpr int kLedCount = kColumns * kRows;  // 352

// 0 to 351: numbered column by column from the left, inside a column from the
// bottom row (N mod 8 == 0) up to the top row.
using LedNumber = int;

constexpr int columnOf(LedNumber n) { return n / kRows; }
constexpr int rowOf(LedNumber n) { return kRows - 1 - n % kRows; }
constexpr LedNumber ledNumber(int column, int row) { return kRows * column + (kRows - 1 - row); }

namespace detail {

// Offsets inside a 4 x 4 tile of the top half, by row and column within the tile.
inline constexpr std::uint8_t kTopTile[4][4] = {
    {15, 14, 1, 0},
    {12, 13, 2, 3},
    {8, 9, 6, 7},
    {10, 11, 4, 5},
};

constexpr int topHalfPosition(int column, int row) {
  const int tile = (kColumns - 1 - column) / 4;  // tiles counted from the right edge
  return 16 * tile + kTopTile[row][column % 4];
}

constexpr std::array<std::uint16_t, kLedCount> makePanelByteOrder() {
  std::array<std::uint16_t, kLedCount> order{};
  for (LedNumber n = 0; n < kLedCount; ++n) {
    const int c = columnOf(n);
    const int r = rowOf(n);
    // The bottom half is the top half turned by 180 degrees, after it.
    order[n] = static_cast<std::uint16_t>(
        r < kRows / 2 ? topHalfPosition(c, r)
                      : kLedCount / 2 + topHalfPosition(kColumns - 1 - c, kRows - 1 - r));
  }
  return order;
}

}  // namespace detail

// Byte position (0 to 351) of each LED inside a slot picture.
inline constexpr std::array<std::uint16_t, kLedCount> PanelByteOrder = detail::makePanelByteOrder();

// Screen squares of the LED grid, in client-area pixels of the main window.
inline constexpr int kGridOrigin = 24;
inline constexpr int kLedPitch = 24;
inline constexpr int kLedSize = 25;  // one more than the pitch: neighbours share a line

struct Square {
  int x, y, width, height;
};

constexpr Square ledSquare(LedNumber n) {
  return {kGridOrigin + kLedPitch * columnOf(n), kGridOrigin + kLedPitch * rowOf(n), kLedSize,
          kLedSize};
}

// The LED that a press at (x, y) of the client area hits. The squares are stacked
// row by row from the top left, each above those before it, so a shared line
// belongs to the right-hand or lower LED.
std::optional<LedNumber> ledAt(int x, int y);

}  // namespace model
