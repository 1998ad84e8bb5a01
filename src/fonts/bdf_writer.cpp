/*
 * Builds the whole file as one string, from the top down: the header, the properties, then one
 * record for each glyph in the map's order. Height and ascent are settled first, because the
 * bounding boxes, the metrics and the number of bitmap lines must all agree on them. Nothing is
 * reported as an error: a height below 1, an ascent outside the height or missing rows are
 * adjusted on the way.
 */
#include "fonts/bdf_writer.hpp"

#include <algorithm>
#include <cstdio>

namespace fonts {
namespace {

// The resolution the sizes are stated at; only the ratio of point to pixel sizes matters.
constexpr int kResolution = 75;

// A property's text: a quote would end the string early and a line break the line, so
// they and every other control character become harmless.
std::string propertyText(const std::string& text) {
  std::string safe;
  for (const char c : text) {
    // Where char is signed, the bytes of a UTF-8 letter are negative; without the cast they would
    // count as control characters and be blanked.
    const auto byte = static_cast<unsigned char>(c);
    safe += byte < 0x20 || byte == 0x7F ? ' ' : c == '"' ? '\'' : c;
  }
  return safe;
}

// The same for a field of the XLFD name, whose fields are separated by '-'.
std::string xlfdField(const std::string& text) {
  std::string field = propertyText(text);
  // A '-' left in a name like "Foo-Bar" would shift every later field by one.
  std::replace(field.begin(), field.end(), '-', ' ');
  return field;
}

std::string glyphName(char32_t codePoint) {
  char name[16];
  // U+0041 becomes "uni0041" and U+1F600 "u1F600".
  std::snprintf(name, sizeof name, codePoint <= 0xFFFF ? "uni%04X" : "u%05X",
                static_cast<unsigned>(codePoint));
  return name;
}

// Column 0 is a row's lowest bit, but BDF wants the leftmost pixel in a byte's highest, so each
// group of eight is mirrored. With width 10 and bits 0x201 (columns 0 and 9) the bytes are 80 and
// 40; the unused low bits stay 0.
std::string hexRow(std::uint16_t bits, int width) {
  std::string hex;
  for (int start = 0; start < width; start += 8) {
    unsigned byte = 0;
    for (int i = 0; i < 8 && start + i < width; ++i)
      if ((bits >> (start + i) & 1u) != 0) byte |= 0x80u >> i;
    char text[3];
    std::snprintf(text, sizeof text, "%02X", byte);
    hex += text;
  }
  return hex;
}

std::string line(const std::string& keyword, std::initializer_list<int> values) {
  std::string text = keyword;
  for (const int value : values) text += ' ' + std::to_string(value);
  return text + '\n';
}

}  // namespace

std::string bdfBytes(const BitmapFont& font) {
  const int height = std::max(font.height, 1);
  const int ascent = std::clamp(font.ascent, 0, height);
  const int descent = height - ascent;
  const std::string family = font.family.empty() ? "ZEDAvozazu" : font.family;
  int widest = 0;
  long long widths = 0;
  for (const auto& [codePoint, glyph] : font.glyphs) {
    widest = std::max(widest, glyph.width);
    widths += glyph.width;
  }
  // In tenths of a pixel, rounded down: widths 5 and 8 give 13 * 10 / 2 = 65. An empty font must
  // not reach the division.
  const int averageTenths =
      font.glyphs.empty()
          ? 0
          : static_cast<int>(widths * 10 / static_cast<long long>(font.glyphs.size()));

  std::string text = "STARTFONT 2.1\n";
  text += "FONT -ZEDAvozazu-" + xlfdField(family) + "-Medium-R-Normal--" + std::to_string(height) +
          '-' + std::to_string(height * 10) + '-' + std::to_string(kResolution) + '-' +
          std::to_string(kResolution) + "-P-" + std::to_string(averageTenths) + "-ISO10646-1\n";
  text += line("SIZE", {height, kResolution, kResolution});
  text += line("FONTBOUNDINGBOX", {widest, height, 0, -descent});
  // The count must equal the number of property lines up to ENDPROPERTIES; change both together.
  text += "STARTPROPERTIES 15\n";
  text += "FOUNDRY \"ZEDAvozazu\"\n";
  text += "FAMILY_NAME \"" + propertyText(family) + "\"\n";
  text += "WEIGHT_NAME \"Medium\"\nSLANT \"R\"\nSETWIDTH_NAME \"Normal\"\nSPACING \"P\"\n";
  text += line("PIXEL_SIZE", {height});
  text += line("POINT_SIZE", {height * 10});
  text += line("RESOLUTION_X", {kResolution});
  text += line("RESOLUTION_Y", {kResolution});
  text += line("AVERAGE_WIDTH", {averageTenths});
  text += "CHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\n";
  text += line("FONT_ASCENT", {ascent});
  text += line("FONT_DESCENT", {descent});
  text += "ENDPROPERTIES\n";
  text += line("CHARS", {static_cast<int>(font.glyphs.size())});
  for (const auto& [codePoint, glyph] : font.glyphs) {
    const int width = std::clamp(glyph.width, 0, kMaxGlyphWidth);
    text += "STARTCHAR " + glyphName(codePoint) + '\n';
    text += line("ENCODING", {static_cast<int>(codePoint)});
    // The advance in thousandths of the point size: width 5 at height 10 gives 360000 / 750 = 480.
    text += line("SWIDTH", {width * 72000 / (height * kResolution), 0});
    text += line("DWIDTH", {width, 0});
    // A glyph of no columns has no bitmap rows either.
    text += line("BBX", {width, width > 0 ? height : 0, 0, width > 0 ? -descent : 0});
    text += "BITMAP\n";
    for (int row = 0; width > 0 && row < height; ++row) {
      // BBX has promised `height` lines, so a glyph with fewer rows is filled up with dark ones.
      const std::uint16_t bits =
          row < static_cast<int>(glyph.rows.size()) ? glyph.rows[static_cast<std::size_t>(row)] : 0;
      text += hexRow(bits, width) + '\n';
    }
    text += "ENDCHAR\n";
  }
  return text + "ENDFONT\n";
}

}  // namespace fonts
