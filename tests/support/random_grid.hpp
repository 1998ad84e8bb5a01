#pragma once

#include <random>

#include "model/image_set.hpp"

namespace testvalues {

// A picture of its own for each seed, the same on every run and platform: each LED lit with
// the chance 1 in `oneIn`.
inline model::LedGrid randomGrid(unsigned seed, unsigned oneIn = 2) {
  std::mt19937 random(seed);
  model::LedGrid grid{};
  for (bool& lit : grid) lit = random() % oneIn == 0;
  return grid;
}

}  // namespace testvalues
