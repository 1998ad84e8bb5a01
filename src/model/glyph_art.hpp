#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "model/pixel_font.hpp"

// Pixel fonts drawn as text in the source and packed while compiling: a malformed drawing
// (rows of unequal width, a stray character, a code point drawn twice) stops the build.
namespace model {

// One glyph drawn in the source, so that its shape can be checked by eye: 7 rows of '#'
// (lit) and '.' (dark), all as wide as the glyph.
struct GlyphArt {
  char32_t codePoint;
  std::array<std::string_view, kGlyphHeight> rows;
};

// A letter drawn exactly as another of the same font (Cyrillic А as Latin A).
struct GlyphTwin {
  char32_t codePoint;
  char32_t sameAs;
};

struct GlyphEntry {
  char32_t codePoint;
  Glyph glyph;
};

// Throwing here stops the build: a malformed drawing never gets as far as a test.
constexpr Glyph packGlyph(const GlyphArt& art) {
  Glyph glyph;
  glyph.width = static_cast<int>(art.rows[0].size());
  if (glyph.width < 1 || glyph.width > kMaxGlyphWidth) throw "glyph width out of range";
  for (int r = 0; r < kGlyphHeight; ++r) {
    const std::string_view row = art.rows[r];
    if (static_cast<int>(row.size()) != glyph.width) throw "glyph rows of unequal width";
    for (int c = 0; c < glyph.width; ++c) {
      if (row[c] == '#')
        glyph.rows[r] |= static_cast<std::uint8_t>(1u << c);
      else if (row[c] != '.')
        throw "glyph row with a character other than '#' and '.'";
    }
  }
  return glyph;
}

// Every drawing and twin packed, sorted by code point for findPackedGlyph().
template <std::size_t kArtCount, std::size_t kTwinCount>
constexpr std::array<GlyphEntry, kArtCount + kTwinCount> packFont(
    const GlyphArt (&art)[kArtCount], const GlyphTwin (&twins)[kTwinCount]) {
  std::array<GlyphEntry, kArtCount + kTwinCount> font{};
  std::size_t n = 0;
  for (const GlyphArt& drawn : art) font[n++] = {drawn.codePoint, packGlyph(drawn)};
  for (const GlyphTwin& twin : twins) {
    const auto* drawn = std::find_if(std::begin(art), std::end(art),
                                     [&](const GlyphArt& a) { return a.codePoint == twin.sameAs; });
    if (drawn == std::end(art)) throw "twin of a letter the font lacks";
    font[n++] = {twin.codePoint, packGlyph(*drawn)};
  }
  std::sort(font.begin(), font.end(),
            [](const GlyphEntry& a, const GlyphEntry& b) { return a.codePoint < b.codePoint; });
  for (std::size_t i = 1; i < font.size(); ++i)
    if (font[i - 1].codePoint == font[i].codePoint) throw "code point drawn twice";
  return font;
}

template <std::size_t kCount>
constexpr std::array<char32_t, kCount> packedCodePoints(
    const std::array<GlyphEntry, kCount>& font) {
  std::array<char32_t, kCount> codePoints{};
  for (std::size_t i = 0; i < kCount; ++i) codePoints[i] = font[i].codePoint;
  return codePoints;
}

template <std::size_t kCount>
const Glyph* findPackedGlyph(const std::array<GlyphEntry, kCount>& font, char32_t codePoint) {
  const auto* it =
      std::lower_bound(font.begin(), font.end(), codePoint,
                       [](const GlyphEntry& entry, char32_t c) { return entry.codePoint < c; });
  return it != font.end() && it->codePoint == codePoint ? &it->glyph : nullptr;
}

}  // namespace model
