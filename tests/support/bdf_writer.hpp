#pragma once

#include <string>
#include <vector>

// Small BDF fonts written in code, for the font tests and benchmarks: each glyph drawn as
// rows of '#' (lit) and '.' (dark) over the font's whole line, top row first.
namespace testfonts {

struct BdfGlyph {
  char32_t codePoint;
  std::vector<std::string> rows;  // ascent + descent rows, all of one width
  int advance = -1;               // DWIDTH; -1: the rows' width plus one
};

struct BdfFont {
  std::string family = "Zeda Test";
  int ascent = 4;
  int descent = 1;
  // Names ISO10646-1 as the character set, which gives FreeType a Unicode map.
  bool unicode = true;
  std::vector<BdfGlyph> glyphs;
};

std::string bdfText(const BdfFont& font);

// Writes `text` to `path`; false when it cannot.
bool writeFile(const std::string& path, const std::string& text);

}  // namespace testfonts
