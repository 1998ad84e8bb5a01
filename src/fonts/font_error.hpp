#pragma once

#include "model/result.hpp"

// Why a font cannot be used. Kinds only: the window and pct have the words.
namespace fonts {

enum class FontErrorKind {
  kCannotOpen,       // missing, unreadable or a folder (systemError says why)
  kNotARegularFile,  // a FIFO, a device or a socket
  kCannotRead,       // an I/O error after the file was opened (systemError)
  kTooLarge,         // detail: the file's size in bytes; refused before any of it is read
  kNotAFont,         // no font format FreeType knows; also a PCF cut short, which it cannot tell
  kDamaged,          // a font format, but cut short or malformed (a BDF cut short)
  kNoGlyphs,         // no glyph, or none for a Unicode character
  kTooTall,          // a bitmap font without a size of at most 8 LEDs; detail: its height
  kTooManyGlyphs,    // detail: the number of glyphs
  kFreeTypeFailed,   // FreeType could not start or ran out of memory
};

using FontError = model::Error<FontErrorKind>;

}  // namespace fonts
