#pragma once

#include <cstdio>
#include <string>

namespace testvalues {

// A character as a failing test names it: "U+0416".
inline std::string hex(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

}  // namespace testvalues
