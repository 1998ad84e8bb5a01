#pragma once

#include <QString>
#include <optional>

#include "model/image_set.hpp"
#include "model/led_block.hpp"

// A picture as plain text, for the clipboard and any text editor: 8 lines of 44
// characters, "#" for a lit LED and "." for a dark one.
namespace exchange {

inline constexpr QChar kLitChar = u'#';
inline constexpr QChar kDarkChar = u'.';

// Each line ends with a line feed.
QString textOf(const model::LedGrid& grid);
// A block as `height` lines of `width` such characters.
QString textOf(const model::LedBlock& block);
// Exactly 8 lines of 44 such characters. Line ends may be CR LF, and white space after
// the last line is ignored; anything else gives nothing.
std::optional<model::LedGrid> gridFromText(const QString& text);

}  // namespace exchange
