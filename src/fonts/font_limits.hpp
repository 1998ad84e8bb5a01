#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "fonts/font_error.hpp"

// The limits a font file is held to, checked on its bytes before FreeType reads them where
// FreeType would otherwise build every glyph first: a hostile BDF or PCF is refused at once
// and in bounded memory. Private to the fonts library.
namespace fonts {

// A font file larger than this is refused before it is read: the largest fonts with a
// Cyrillic alphabet are a few MiB, and FreeType holds the whole file while the font is used.
// A gzip stream is held to it as it is unpacked.
inline constexpr std::uint64_t kMaxFileSize = 64ull << 20;
// More glyphs than any font for a text of a few characters needs.
inline constexpr std::int64_t kMaxGlyphs = 20000;
// Columns of a glyph looked at: far more than the matrix's width, so that nothing shown is
// lost, while a malformed glyph's size cannot make the work grow. A bitmap glyph wider than
// this is malformed.
inline constexpr int kMaxGlyphColumns = 256;

// The failure of a BDF or PCF file whose glyphs break the limits: more than kMaxGlyphs
// (kTooManyGlyphs, detail: the count), one taller than the matrix (kTooTall, detail: its
// rows, as for a font that tall), one wider than kMaxGlyphColumns or of negative size
// (kDamaged). Nothing for other bytes: FreeType judges those.
std::optional<FontError> bitmapGlyphLimitsBroken(std::span<const std::uint8_t> bytes);

// For the first bytes of a PCF file: the end of its furthest table, of those FreeType reads;
// nothing for other bytes or a table of contents cut short.
std::optional<std::uint64_t> pcfTablesEnd(std::span<const std::uint8_t> head);

}  // namespace fonts
