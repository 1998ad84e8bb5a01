#pragma once

#include <string>
#include <string_view>

#include "fonts/font.hpp"
#include "model/image_set.hpp"
#include "model/text_picture.hpp"

// One line of text in any font, laid out on the matrix as the text tool and pct draw it.
namespace fonts {

inline constexpr int kMinInterval = 0;
inline constexpr int kMaxInterval = 3;
inline constexpr int kDefaultInterval = 1;

struct TextStyle {
  // Dark columns between the columns of neighbouring characters (kMinInterval to
  // kMaxInterval, clamped).
  int interval = kDefaultInterval;
  // Rows the line is raised (negative: lowered) from its centred place, at most
  // kMaxVerticalOffset either way (clamped).
  int offset = 0;
  // Every digit 0-9 takes the widest digit's columns, the narrower ones centred in them (a
  // spare column to the right), so that changing one digit moves no other character.
  bool tabularDigits = false;
};

struct TextPicture {
  model::LedGrid grid{};
  int width = 0;     // columns the line takes
  int overflow = 0;  // columns cut off at the matrix's edges; 0 when the line fits
  // The characters the font lacks, each once in the order they come: drawn from
  // "Встроенный" instead (as its box where it lacks them too).
  std::u32string missing;
};

// The line of UTF-8 text (malformed bytes as U+FFFD) in `font`, placed as
// model::textStartColumn() places a line of its width. With the built-in font and the
// default style this is model::drawText()'s picture exactly.
TextPicture drawText(const Font& font, std::string_view utf8, model::TextAlign align,
                     const TextStyle& style = {});

}  // namespace fonts
