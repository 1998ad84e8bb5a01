#pragma once

#include <span>

#include "model/pixel_font.hpp"

// "Встроенный узкий": a narrow pixel font of our own, drawn like the editor's font and in
// the same 7 rows, so that longer words leave room on the matrix (a frame around
// "352,8кГц"). Digits, Latin and Cyrillic capitals, the space, the punctuation of the default
// pictures (- , . / : °) and the lower-case letters they use (к, о, ц); most glyphs are 3
// columns wide. A text with other characters takes them from the editor's font.
namespace model {

// The glyph for a code point, or nullptr where the narrow font has none.
const Glyph* findNarrowGlyph(char32_t codePoint);

// Every code point with a narrow glyph, ascending.
std::span<const char32_t> narrowFontCodePoints();

}  // namespace model
