#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "fonts/font_error.hpp"
#include "fonts/line_glyph.hpp"
#include "model/result.hpp"

// A font a line of text is written in: one of the built-in pixel fonts, or a font file read
// by FreeType. A bitmap font is drawn at a size at most 8 LEDs high; a scalable one at the
// height asked for, monochrome and without smoothing.
namespace fonts {

enum class BuiltInFont {
  kStandard,  // "Встроенный": model/pixel_font
  kNarrow,    // "Встроенный узкий": model/narrow_font
};

// A scalable font's size in LEDs per em, as pixel fonts are drawn.
inline constexpr int kMinScalableHeight = 5;
inline constexpr int kMaxScalableHeight = 8;
inline constexpr int kDefaultScalableHeight = 8;
// The tallest bitmap font: the matrix's rows.
inline constexpr int kMaxBitmapHeight = 8;

class Font {
 public:
  static Font builtIn(BuiltInFont which);

  // Any font file FreeType reads: BDF, PCF (also gzip-compressed), OTB, FON/FNT, TTF/OTF.
  // `height` is a scalable font's size (kMinScalableHeight to kMaxScalableHeight, clamped);
  // for a bitmap font with several sizes it chooses that size when there is one, otherwise
  // the tallest at most kMaxBitmapHeight. `faceIndex` picks a face of a file with several.
  static model::Result<Font, FontError> open(const std::string& path,
                                             int height = kDefaultScalableHeight,
                                             int faceIndex = 0);
  // The same from the bytes of a font file.
  static model::Result<Font, FontError> fromBytes(std::vector<std::uint8_t> bytes,
                                                  int height = kDefaultScalableHeight,
                                                  int faceIndex = 0);

  Font(Font&&) noexcept;
  Font& operator=(Font&&) noexcept;
  ~Font();

  bool scalable() const;
  // Rows from the top of the font's line to its bottom: ascent plus descent. The line is
  // centred in the matrix's rows, a spare row going above it.
  int lineHeight() const { return lineHeight_; }
  // The first row below the baseline, on the matrix at offset 0.
  int baselineRow() const { return baselineRow_; }
  // FreeType's name of the family and style; empty for a built-in font.
  std::string familyName() const;
  std::string styleName() const;
  // The width in LEDs of the size drawn, as a bitmap font states it; 0 where unknown.
  int nominalWidth() const;

  // The character's glyph, or nullptr where the font has none. A font file's glyphs are
  // rendered on first use and kept: not to be called from two threads at once.
  const LineGlyph* glyph(char32_t codePoint) const;
  // Every character glyph() may find, ascending: a font file's as its character map names
  // them (of a map of the font's own codes, ASCII alone, as glyph() takes them). A glyph
  // FreeType then cannot render is still named here.
  std::vector<char32_t> codePoints() const;

 private:
  struct FreeTypeState;
  Font(std::unique_ptr<FreeTypeState> state, int lineHeight, int baselineRow);
  explicit Font(BuiltInFont which);

  std::unique_ptr<FreeTypeState> freeType_;  // null for a built-in font
  int lineHeight_ = 0;
  int baselineRow_ = 0;
  // Every glyph of a built-in font, made at once; a font file's, as they are asked for
  // (nullopt for one it lacks).
  mutable std::unordered_map<char32_t, std::unique_ptr<LineGlyph>> glyphs_;
};

}  // namespace fonts
