#pragma once

#include <string>

#include "fonts/bitmap_font.hpp"

// A BitmapFont as a BDF file (Glyph Bitmap Distribution Format 2.1): Unicode encodings
// (ISO10646-1), every glyph the font's full height with its width as its advance, so that
// FreeType, and with it Font::open(), reads every glyph back as it was drawn. The bytes only:
// the caller writes them, safely, where it wants them.
namespace fonts {

std::string bdfBytes(const BitmapFont& font);

}  // namespace fonts
