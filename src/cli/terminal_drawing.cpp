/*
 * Turns a picture into text row by row, one character for each LED and a line feed after each row,
 * the last included.
 */
#include "cli/terminal_drawing.hpp"

namespace cli {

std::string drawLeds(const model::LedGrid& grid) {
  std::string text;
  text.reserve(static_cast<std::size_t>((model::kColumns + 1) * model::kRows));
  for (int row = 0; row < model::kRows; ++row) {
    for (int column = 0; column < model::kColumns; ++column) {
      text += grid[model::ledNumber(column, row)] ? kLitChar : kDarkChar;
    }
    text += '\n';
  }
  return text;
}

}  // namespace cli
