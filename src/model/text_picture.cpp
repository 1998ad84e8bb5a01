#include "model/text_picture.hpp"

namespace model {
namespace {

constexpr char32_t kReplacementCharacter = U'\uFFFD';

constexpr bool isContinuation(unsigned char byte, unsigned char low = 0x80,
                              unsigned char high = 0xBF) {
  return byte >= low && byte <= high;
}

int widthOf(std::u32string_view text) {
  int width = 0;
  for (char32_t c : text) width += glyphFor(c).width;
  return text.empty() ? 0 : width + kGlyphGap * static_cast<int>(text.size() - 1);
}

}  // namespace

std::u32string decodeUtf8(std::string_view utf8) {
  std::u32string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    // The length of the sequence, its lead bits and the range its second byte must fall
    // in; the narrower ranges rule out overlong forms, surrogates and values beyond U+10FFFF.
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      out.push_back(kReplacementCharacter);
      ++i;
      continue;
    }
    char32_t value = lead & (0x7F >> length);
    std::size_t next = i + 1;
    for (int k = 1; k < length; ++k, ++next) {
      if (next >= utf8.size()) break;
      const auto byte = static_cast<unsigned char>(utf8[next]);
      if (k == 1 ? !isContinuation(byte, low, high) : !isContinuation(byte)) break;
      value = value << 6 | (byte & 0x3F);
    }
    // A sequence cut short is one replacement; the byte that cut it starts afresh.
    out.push_back(next - i == static_cast<std::size_t>(length) ? value : kReplacementCharacter);
    i = next;
  }
  return out;
}

int textWidth(std::string_view utf8) { return widthOf(decodeUtf8(utf8)); }

int textStartColumn(int width, TextAlign align) {
  const int spare = kColumns - width;
  switch (align) {
    case TextAlign::kLeft:
      return 0;
    case TextAlign::kRight:
      return spare;
    case TextAlign::kCentre:
      return spare >= 0 ? spare / 2 : (spare - 1) / 2;  // rounded down either way
  }
  return 0;
}

int drawText(LedGrid& grid, std::string_view utf8, TextAlign align) {
  const std::u32string text = decodeUtf8(utf8);
  const int width = widthOf(text);
  int left = textStartColumn(width, align);
  for (char32_t c : text) {
    const Glyph& glyph = glyphFor(c);
    for (int gc = 0; gc < glyph.width; ++gc) {
      const int column = left + gc;
      if (column < 0 || column >= kColumns) continue;
      for (int gr = 0; gr < kGlyphHeight; ++gr)
        if (glyph.lit(gc, gr)) grid[ledNumber(column, kTextTopRow + gr)] = true;
    }
    left += glyph.width + kGlyphGap;
  }
  return width > kColumns ? width - kColumns : 0;
}

}  // namespace model
