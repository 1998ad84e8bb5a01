/*
 * Turns a font described in code into the text of a BDF file and writes such text to disk. The
 * font-wide header comes first, then one block per glyph, whose rows of '#' and '.' become
 * hexadecimal bitmap lines. Sizes are worked out from the rows and the ascent and descent, without
 * checking that they agree, so the caller must supply rows of the right number and width.
 */
#include "support/bdf_writer.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace testfonts {
namespace {

// Packs eight pixels to a byte, leftmost in the highest bit, and fills a short last byte with zero
// bits: "#.#" gives 0x80 | 0x20, "A0".
std::string hexRow(const std::string& row) {
  std::string hex;
  for (std::size_t start = 0; start < row.size(); start += 8) {
    unsigned byte = 0;
    for (std::size_t i = 0; i < 8 && start + i < row.size(); ++i)
      if (row[start + i] == '#') byte |= 0x80u >> i;
    char text[3];
    std::snprintf(text, sizeof text, "%02X", byte);
    hex += text;
  }
  return hex.empty() ? "00" : hex;
}

}  // namespace

std::string bdfText(const BdfFont& font) {
  const int height = font.ascent + font.descent;
  // The widest first row sets the font's width; starting at 1 keeps it positive when there are no
  // glyphs or only empty ones.
  int width = 1;
  for (const BdfGlyph& glyph : font.glyphs)
    if (!glyph.rows.empty()) width = std::max<int>(width, static_cast<int>(glyph.rows[0].size()));
  const std::string registry = font.unicode ? "ISO10646" : "";
  std::string text = "STARTFONT 2.1\n";
  text += "FONT -Zeda-" + font.family + "-Medium-R-Normal--" + std::to_string(height) +
          "-70-75-75-C-" + std::to_string(width * 10) + "-" +
          (font.unicode ? "ISO10646-1" : "Private-0") + "\n";
  text += "SIZE " + std::to_string(height) + " 75 75\n";
  text += "FONTBOUNDINGBOX " + std::to_string(width) + " " + std::to_string(height) + " 0 " +
          std::to_string(-font.descent) + "\n";
  // This count must match the property lines below: five in every font, two more for the Unicode
  // character set.
  text += std::string("STARTPROPERTIES ") + (font.unicode ? "7" : "5") + "\n";
  text += "FAMILY_NAME \"" + font.family + "\"\n";
  text += "PIXEL_SIZE " + std::to_string(height) + "\n";
  text += "AVERAGE_WIDTH " + std::to_string(width * 10) + "\n";
  text += "FONT_ASCENT " + std::to_string(font.ascent) + "\n";
  text += "FONT_DESCENT " + std::to_string(font.descent) + "\n";
  if (font.unicode) text += "CHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\n";
  text += "ENDPROPERTIES\n";
  text += "CHARS " + std::to_string(font.glyphs.size()) + "\n";
  for (const BdfGlyph& glyph : font.glyphs) {
    const int glyphWidth = glyph.rows.empty() ? 0 : static_cast<int>(glyph.rows[0].size());
    const int advance = glyph.advance >= 0 ? glyph.advance : glyphWidth + 1;
    text += "STARTCHAR g" + std::to_string(static_cast<unsigned>(glyph.codePoint)) + "\n";
    text += "ENCODING " + std::to_string(static_cast<unsigned>(glyph.codePoint)) + "\n";
    // Thousandths of the font's height: advance 4 at height 5 gives 800. The max avoids dividing
    // by zero.
    text += "SWIDTH " + std::to_string(advance * 1000 / std::max(1, height)) + " 0\n";
    text += "DWIDTH " + std::to_string(advance) + " 0\n";
    // The box starts `descent` rows below the baseline, so a glyph of ascent + descent rows
    // reaches exactly up to the ascent.
    text += "BBX " + std::to_string(glyphWidth) + " " + std::to_string(glyph.rows.size()) + " 0 " +
            std::to_string(-font.descent) + "\nBITMAP\n";
    for (const std::string& row : glyph.rows) text += hexRow(row) + "\n";
    text += "ENDCHAR\n";
  }
  return text + "ENDFONT\n";
}

bool writeFile(const std::string& path, const std::string& text) {
  // The name as UTF-8 on both systems (a narrow name is the ANSI code page's on Windows).
  std::ofstream out(std::filesystem::path(std::u8string(path.begin(), path.end())),
                    std::ios::binary);
  // If the file did not open, the stream has already failed and this writes nothing.
  out << text;
  return static_cast<bool>(out);
}

}  // namespace testfonts
