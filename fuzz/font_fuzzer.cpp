// libFuzzer target for the font-reading path: any bytes as a font file, then a line drawn
// in it, and a bitmap font written back out as BDF and read again. Built without libFuzzer, the
// same entry point runs under replay_main.cpp over stored inputs.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fonts/bdf_writer.hpp"
#include "fonts/bitmap_font.hpp"
#include "fonts/font.hpp"
#include "fonts/text_layout.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The size chooses the height and the style, so that every input stays a whole font file.
  const int height = fonts::kMinScalableHeight + static_cast<int>(size % 4);
  const fonts::TextStyle style{static_cast<int>(size / 4 % 4),
                               static_cast<int>(size / 16 % 9) - fonts::kMaxVerticalOffset};
  model::Result<fonts::Font, fonts::FontError> font =
      fonts::Font::fromBytes(std::vector<std::uint8_t>(data, data + size), height);
  if (!font.ok()) {
    // Bytes in memory are never a file that cannot be opened or read.
    const fonts::FontErrorKind kind = font.error().kind;
    if (kind == fonts::FontErrorKind::kCannotOpen ||
        kind == fonts::FontErrorKind::kNotARegularFile || kind == fonts::FontErrorKind::kCannotRead)
      std::abort();
    if (kind == fonts::FontErrorKind::kTooTall && font.error().detail <= fonts::kMaxBitmapHeight)
      std::abort();
    return 0;
  }
  if (!font->scalable() && font->lineHeight() > fonts::kMaxBitmapHeight) std::abort();
  // A line of no height is a malformed font, refused.
  if (font->lineHeight() <= 0) std::abort();
  // ASCII, Cyrillic, the degree sign, a character few fonts have and a malformed byte; the
  // second time from the kept glyphs.
  for (int pass = 0; pass < 2; ++pass) {
    const fonts::TextPicture picture =
        fonts::drawText(*font, "Aa0 Жщ°,.-/:€\xFF", model::TextAlign::kCentre, style);
    if (picture.overflow != std::max(0, picture.width - model::kColumns)) std::abort();
    if (picture.width < 0) std::abort();
  }
  // A bitmap font of a few glyphs written out as BDF must read back, as a font the user
  // exported or saved from the font editor does.
  if (!font->scalable() && font->codePoints().size() <= 512) {
    const fonts::BitmapFont bitmap = fonts::bitmapFontOf(*font, "fuzz");
    const std::string bdf = fonts::bdfBytes(bitmap);
    const model::Result<fonts::Font, fonts::FontError> back =
        fonts::Font::fromBytes(std::vector<std::uint8_t>(bdf.begin(), bdf.end()), height);
    if (!bitmap.glyphs.empty() && !back.ok()) std::abort();
    if (back.ok() && back->lineHeight() != bitmap.height) std::abort();
  }
  return 0;
}
