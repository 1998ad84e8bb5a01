// libFuzzer target for the font-reading path: any bytes as a font file, then a line drawn
// in it. Built without libFuzzer, the same entry point runs under replay_main.cpp over
// stored inputs.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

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
  return 0;
}
