#pragma once

#include <string>
#include <vector>

#include "model/led_set.hpp"

// Properties of LED sets that the shape, fill and block tests check, written the slow,
// plain way (a search over positions), independent of the bit tricks under test.
namespace model {

// Whether the LEDs of the set form one piece, with 8 neighbours (diagonals touch) or 4.
inline bool connected(const LedSet& set, bool diagonals) {
  if (set.none()) return true;
  std::vector<LedPosition> open;
  LedSet seen;
  for (LedNumber n = 0; n < kLedCount && open.empty(); ++n)
    if (set.test(n)) open.push_back({columnOf(n), rowOf(n)}), seen.set(n);
  while (!open.empty()) {
    const LedPosition p = open.back();
    open.pop_back();
    for (int dc = -1; dc <= 1; ++dc) {
      for (int dr = -1; dr <= 1; ++dr) {
        if (!diagonals && dc != 0 && dr != 0) continue;
        const int c = p.column + dc;
        const int r = p.row + dr;
        if (!hasLed(set, c, r) || seen.test(ledNumber(c, r))) continue;
        seen.set(ledNumber(c, r));
        open.push_back({c, r});
      }
    }
  }
  return seen == set;
}

// The matrix as rows of '#' and '.', for failure messages.
inline std::string picture(const LedSet& set) {
  std::string text;
  for (int r = 0; r < kRows; ++r) {
    text += '\n';
    for (int c = 0; c < kColumns; ++c) text += hasLed(set, c, r) ? '#' : '.';
  }
  return text;
}

// The set drawn as rows of '#' and '.' from the top left of the matrix.
inline LedSet ledsOf(std::initializer_list<const char*> rows) {
  LedSet set;
  int r = 0;
  for (const char* row : rows) {
    for (int c = 0; row[c] != '\0'; ++c)
      if (row[c] == '#') addLed(set, c, r);
    ++r;
  }
  return set;
}

}  // namespace model
