/*
 * Writes LED grids and blocks as lines of characters and reads a grid's text back strictly, so a
 * written grid reads back unchanged.
 */
#include "exchange/text_form.hpp"

#include <QStringList>

namespace exchange {

QString textOf(const model::LedGrid& grid) {
  QString text;
  // The extra column is the line feed: 45 x 8 = 360 characters.
  text.reserve((model::kColumns + 1) * model::kRows);
  for (int y = 0; y < model::kRows; ++y) {
    for (int x = 0; x < model::kColumns; ++x) {
      text += grid[model::ledNumber(x, y)] ? kLitChar : kDarkChar;
    }
    text += u'\n';
  }
  return text;
}

QString textOf(const model::LedBlock& block) {
  QString text;
  text.reserve((block.width + 1) * block.height);
  for (int y = 0; y < block.height; ++y) {
    for (int x = 0; x < block.width; ++x) text += block.lit(x, y) ? kLitChar : kDarkChar;
    text += u'\n';
  }
  return text;
}

std::optional<model::LedGrid> gridFromText(const QString& text) {
  QString plain = text;
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  while (!plain.isEmpty() && plain.back().isSpace()) plain.chop(1);
  // The final line feed is already trimmed; otherwise it would add a ninth, empty line here.
  const QStringList lines = plain.split(u'\n');
  if (lines.size() != model::kRows) return std::nullopt;
  model::LedGrid grid{};
  for (int y = 0; y < model::kRows; ++y) {
    const QString& line = lines[y];
    if (line.size() != model::kColumns) return std::nullopt;
    for (int x = 0; x < model::kColumns; ++x) {
      if (line[x] != kLitChar && line[x] != kDarkChar) return std::nullopt;
      grid[model::ledNumber(x, y)] = line[x] == kLitChar;
    }
  }
  return grid;
}

}  // namespace exchange
