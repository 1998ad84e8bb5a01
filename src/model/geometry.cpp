#include "model/geometry.hpp"

namespace model {

std::optional<LedNumber> ledAt(int x, int y) {
  const int dx = x - kGridOrigin;
  const int dy = y - kGridOrigin;
  // The last square ends one pixel beyond the last pitch.
  if (dx < 0 || dy < 0 || dx > kColumns * kLedPitch || dy > kRows * kLedPitch) return std::nullopt;
  const int column = dx / kLedPitch < kColumns ? dx / kLedPitch : kColumns - 1;
  const int row = dy / kLedPitch < kRows ? dy / kLedPitch : kRows - 1;
  return ledNumber(column, row);
}

}  // namespace model
