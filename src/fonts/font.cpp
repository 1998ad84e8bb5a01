#include "fonts/font.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "fileio/regular_file.hpp"
#include "fonts/font_limits.hpp"
#include "fonts/freetype_handles.hpp"
#include "model/narrow_font.hpp"
#include "model/pixel_font.hpp"

#include FT_BITMAP_H
#include FT_GZIP_H

namespace fonts {
namespace {

// A font whose ascent or descent lies beyond this many rows is malformed: the line would
// lie off the matrix, and the row arithmetic stays far from overflow.
constexpr int kMaxMetricRows = 256;

constexpr FontError failure(FontErrorKind kind, std::int64_t detail = 0) {
  return {kind, 0, detail};
}

// ceil(x / 2) for either sign.
constexpr int ceilHalf(int x) { return x >= 0 ? (x + 1) / 2 : -(-x / 2); }

// The line's top row on the matrix: centred, a spare row above it.
constexpr int lineTop(int lineHeight) { return ceilHalf(model::kRows - lineHeight); }

// Rounded to whole rows (down from a half, negative values too); nothing beyond
// kMaxMetricRows.
std::optional<int> wholePixels(FT_Pos value) {
  const FT_Pos rounded = (value + 32) >> 6;
  if (rounded < -kMaxMetricRows || rounded > kMaxMetricRows) return std::nullopt;
  return static_cast<int>(rounded);
}

LineGlyph fromPixelFont(const model::Glyph& glyph, int topRow) {
  LineGlyph line;
  line.width = glyph.width;
  line.columns.resize(static_cast<std::size_t>(glyph.width));
  for (int c = 0; c < glyph.width; ++c) {
    for (int r = 0; r < model::kGlyphHeight; ++r) {
      const int bit = glyphRowBit(topRow + r);
      if (glyph.lit(c, r) && bit >= 0) line.columns[c] |= static_cast<GlyphColumn>(1u << bit);
    }
  }
  return line;
}

FontErrorKind kindOf(FT_Error error) {
  switch (error) {
    // Every driver tried reads its header first: data too short for any of them ends in a
    // stream error, whether it is no font or a font cut short before its tables.
    case FT_Err_Unknown_File_Format:
    case FT_Err_Invalid_Stream_Operation:
    case FT_Err_Invalid_Stream_Read:
    case FT_Err_Invalid_Stream_Seek:
    case FT_Err_Invalid_Stream_Skip:
      return FontErrorKind::kNotAFont;
    case FT_Err_Out_Of_Memory:
      return FontErrorKind::kFreeTypeFailed;
    default:
      return FontErrorKind::kDamaged;
  }
}

FontError fromFileError(const fileio::Error& error) {
  switch (error.kind) {
    case fileio::ErrorKind::kCannotOpen:
      return {FontErrorKind::kCannotOpen, error.systemError, 0};
    case fileio::ErrorKind::kNotARegularFile:
      return {FontErrorKind::kNotARegularFile, error.systemError, 0};
    case fileio::ErrorKind::kCannotRead:
      break;
  }
  return {FontErrorKind::kCannotRead, error.systemError, 0};
}

// The strike a bitmap font is drawn at: `wanted` rows where it has them, otherwise the
// tallest that fits the matrix; -1 when none does.
int chooseStrike(FT_Face face, int wanted) {
  int best = -1;
  for (int i = 0; i < face->num_fixed_sizes; ++i) {
    const int height = face->available_sizes[i].height;
    if (height > kMaxBitmapHeight) continue;
    if (height == wanted) return i;
    if (best < 0 || height > face->available_sizes[best].height) best = i;
  }
  return best;
}

int smallestStrike(FT_Face face) {
  int smallest = face->available_sizes[0].height;
  for (int i = 1; i < face->num_fixed_sizes; ++i)
    smallest = std::min<int>(smallest, face->available_sizes[i].height);
  return smallest;
}

// Whether pixel (x, y) of a rendered bitmap is lit. Monochrome, or 8 bits a pixel lit from
// half its levels up.
bool litPixel(const FT_Bitmap& bitmap, unsigned x, unsigned y) {
  const int pitch = bitmap.pitch;
  const unsigned row = pitch >= 0 ? y : bitmap.rows - 1 - y;
  const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) *
                                                  static_cast<std::ptrdiff_t>(std::abs(pitch));
  if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) return (line[x / 8] >> (7 - x % 8) & 1) != 0;
  return 2u * line[x] >= std::max(1u, static_cast<unsigned>(bitmap.num_grays));
}

// FreeType's allocator interface over the C heap, for its gzip reader.
void* heapAlloc(FT_Memory, long size) { return std::malloc(static_cast<std::size_t>(size)); }
void heapFree(FT_Memory, void* block) { std::free(block); }
void* heapRealloc(FT_Memory, long, long size, void* block) {
  return std::realloc(block, static_cast<std::size_t>(size));
}

// A gzip-compressed font (.pcf.gz) unpacked by FreeType's gzip reader, read once from start
// to end, in place of its bytes. Left to the PCF driver, the file would be unpacked again
// from its start for every glyph that lies behind the last one read: a millisecond for a few
// characters of misc-fixed, seconds for a table of contents that points gigabytes in. A PCF
// is unpacked only as far as its tables reach, since nothing beyond them is read; one whose
// tables reach past kMaxFileSize, or any other stream that unpacks to more, is too large.
// Bytes that are no gzip stream stay as they are.
std::optional<FontError> unpackGzip(std::vector<std::uint8_t>& bytes) {
  FT_MemoryRec_ memory{nullptr, heapAlloc, heapFree, heapRealloc};
  FT_StreamRec_ source{};
  source.base = bytes.data();  // read only
  source.size = static_cast<unsigned long>(bytes.size());
  source.memory = &memory;
  FT_StreamRec_ gzip{};
  if (FT_Stream_OpenGzip(&gzip, &source) != 0) return std::nullopt;
  std::vector<std::uint8_t> unpacked;
  std::optional<FontError> refused;
  if (gzip.read == nullptr) {  // a small file, unpacked by FreeType at once
    unpacked.assign(gzip.base, gzip.base + gzip.size);
  } else {
    constexpr std::size_t kChunk = 64 << 10;
    std::uint64_t wanted = kMaxFileSize + 1;  // one byte more tells a stream too long
    bool tablesRead = false;
    while (unpacked.size() < wanted) {
      const std::size_t start = unpacked.size();
      const auto chunk = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, wanted - start));
      unpacked.resize(start + chunk);
      const unsigned long got = gzip.read(&gzip, start, unpacked.data() + start, chunk);
      unpacked.resize(start + got);
      if (!tablesRead) {
        tablesRead = true;
        if (const std::optional<std::uint64_t> end = pcfTablesEnd(unpacked)) {
          if (*end > kMaxFileSize) {
            refused = failure(FontErrorKind::kTooLarge, static_cast<std::int64_t>(*end));
            break;
          }
          wanted = *end;
        }
      }
      if (got < chunk) break;  // the stream's end
    }
    if (!refused && unpacked.size() > kMaxFileSize)
      refused = failure(FontErrorKind::kTooLarge, static_cast<std::int64_t>(unpacked.size()));
  }
  if (gzip.close != nullptr) gzip.close(&gzip);
  if (!refused) bytes = std::move(unpacked);
  return refused;
}

}  // namespace

struct Font::FreeTypeState {
  // Destroyed in reverse: the face before the bytes it reads and the library it belongs to.
  FreeTypeLibrary library;
  std::vector<std::uint8_t> bytes;
  FreeTypeFace face;
  int strike = -1;      // a bitmap font's size drawn, as an index into available_sizes
  bool unicode = true;  // the character map is Unicode, not the font's own codes
};

// Both built-in fonts are 7 rows with nothing below the baseline: placed as
// model::kTextTopRow places the editor's font.
Font::Font(BuiltInFont which) {
  lineHeight_ = model::kGlyphHeight;
  const int top = lineTop(lineHeight_);
  baselineRow_ = top + lineHeight_;
  const bool narrow = which == BuiltInFont::kNarrow;
  for (char32_t c : narrow ? model::narrowFontCodePoints() : model::fontCodePoints()) {
    const model::Glyph* glyph = narrow ? model::findNarrowGlyph(c) : model::findGlyph(c);
    glyphs_.emplace(c, std::make_unique<LineGlyph>(fromPixelFont(*glyph, top)));
  }
}

Font::Font(std::unique_ptr<FreeTypeState> state, int lineHeight, int baselineRow)
    : freeType_(std::move(state)), lineHeight_(lineHeight), baselineRow_(baselineRow) {}

Font::Font(Font&&) noexcept = default;
Font& Font::operator=(Font&&) noexcept = default;
Font::~Font() = default;

Font Font::builtIn(BuiltInFont which) { return Font(which); }

model::Result<Font, FontError> Font::open(const std::string& path, int height, int faceIndex) {
  model::Result<fileio::RegularFile, fileio::Error> file = fileio::RegularFile::open(path);
  if (!file) return fromFileError(file.error());
  if (file->size() > kMaxFileSize)
    return failure(FontErrorKind::kTooLarge, static_cast<std::int64_t>(file->size()));
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file->size()));
  const model::Result<std::size_t, fileio::Error> read = file->readAt(0, bytes);
  if (!read) return fromFileError(read.error());
  bytes.resize(*read);  // a file that shrank since it was opened reads as cut short
  return fromBytes(std::move(bytes), height, faceIndex);
}

model::Result<Font, FontError> Font::fromBytes(std::vector<std::uint8_t> bytes, int height,
                                               int faceIndex) {
  if (bytes.size() > kMaxFileSize)
    return failure(FontErrorKind::kTooLarge, static_cast<std::int64_t>(bytes.size()));
  if (bytes.empty()) return failure(FontErrorKind::kNotAFont);
  if (std::optional<FontError> refused = unpackGzip(bytes)) return *refused;
  // Before FreeType reads a BDF or PCF, which builds every glyph as its size says.
  if (std::optional<FontError> refused = bitmapGlyphLimitsBroken(bytes)) return *refused;
  auto state = std::make_unique<FreeTypeState>();
  state->library = newFreeTypeLibrary();
  if (!state->library) return failure(FontErrorKind::kFreeTypeFailed);
  state->bytes = std::move(bytes);
  FT_Face face = nullptr;
  const FT_Error opened =
      FT_New_Memory_Face(state->library.get(), state->bytes.data(),
                         static_cast<FT_Long>(state->bytes.size()), faceIndex, &face);
  if (opened != 0) return failure(kindOf(opened));
  state->face.reset(face);

  if (face->num_glyphs > kMaxGlyphs)
    return failure(FontErrorKind::kTooManyGlyphs, face->num_glyphs);
  // A bitmap font without a character set of its own (a BDF without CHARSET_REGISTRY, say)
  // has only its own codes: they are taken as Unicode for ASCII alone, where every 8-bit
  // set agrees.
  state->unicode = FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0;
  if (!state->unicode && face->num_charmaps > 0) FT_Set_Charmap(face, face->charmaps[0]);
  FT_UInt firstIndex = 0;
  if (face->num_glyphs <= 0 || face->charmap == nullptr ||
      (FT_Get_First_Char(face, &firstIndex), firstIndex == 0))
    return failure(FontErrorKind::kNoGlyphs);

  if (FT_IS_SCALABLE(face)) {
    const int size = std::clamp(height, kMinScalableHeight, kMaxScalableHeight);
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0)
      return failure(FontErrorKind::kDamaged);
  } else {
    if (face->num_fixed_sizes <= 0 || face->available_sizes == nullptr)
      return failure(FontErrorKind::kDamaged);
    const int strike = chooseStrike(face, height);
    if (strike < 0) return failure(FontErrorKind::kTooTall, smallestStrike(face));
    if (FT_Select_Size(face, strike) != 0) return failure(FontErrorKind::kDamaged);
    state->strike = strike;
  }
  const std::optional<int> ascender = wholePixels(face->size->metrics.ascender);
  const std::optional<int> descender = wholePixels(face->size->metrics.descender);
  // A line far off the matrix, or of no height, draws nothing: a malformed font.
  if (!ascender || !descender || *ascender - *descender <= 0)
    return failure(FontErrorKind::kDamaged);
  const int ascent = *ascender;
  const int descent = -*descender;
  const int lineHeight = ascent + descent;
  if (!FT_IS_SCALABLE(face) && lineHeight > kMaxBitmapHeight)
    return failure(FontErrorKind::kTooTall, lineHeight);
  return Font(std::move(state), lineHeight, lineTop(lineHeight) + ascent);
}

bool Font::scalable() const { return freeType_ && FT_IS_SCALABLE(freeType_->face.get()); }

std::string Font::familyName() const {
  const char* name = freeType_ ? freeType_->face->family_name : nullptr;
  return name != nullptr ? name : "";
}

std::string Font::styleName() const {
  const char* name = freeType_ ? freeType_->face->style_name : nullptr;
  return name != nullptr ? name : "";
}

int Font::nominalWidth() const {
  if (!freeType_ || freeType_->strike < 0) return 0;
  return std::max<int>(0, freeType_->face->available_sizes[freeType_->strike].width);
}

std::vector<char32_t> Font::codePoints() const {
  std::vector<char32_t> points;
  if (!freeType_) {
    for (const auto& [codePoint, glyph] : glyphs_)
      if (glyph) points.push_back(codePoint);
    std::sort(points.begin(), points.end());
    return points;
  }
  const FT_Face face = freeType_->face.get();
  FT_UInt index = 0;
  // The map is walked in ascending order; a map of more codes than the font has glyphs is
  // cut at kMaxGlyphs, so a malformed one cannot make the list grow without end.
  for (FT_ULong code = FT_Get_First_Char(face, &index);
       index != 0 && points.size() < static_cast<std::size_t>(kMaxGlyphs);
       code = FT_Get_Next_Char(face, code, &index)) {
    if (code > 0x10FFFF || (!freeType_->unicode && code >= 0x80)) break;
    points.push_back(static_cast<char32_t>(code));
  }
  return points;
}

const LineGlyph* Font::glyph(char32_t codePoint) const {
  const auto found = glyphs_.find(codePoint);
  if (found != glyphs_.end()) return found->second.get();
  if (!freeType_) return nullptr;

  const FT_Face face = freeType_->face.get();
  std::unique_ptr<LineGlyph> line;
  const FT_UInt index =
      freeType_->unicode || codePoint < 0x80 ? FT_Get_Char_Index(face, codePoint) : 0;
  // A glyph FreeType cannot load or render counts as missing, so it falls back.
  if (index != 0 &&
      FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) == 0 &&
      face->glyph->format == FT_GLYPH_FORMAT_BITMAP) {
    const FT_GlyphSlot slot = face->glyph;
    FT_Bitmap converted;
    FT_Bitmap_Init(&converted);
    const FT_Bitmap* bitmap = &slot->bitmap;
    const bool plain =
        bitmap->pixel_mode == FT_PIXEL_MODE_MONO || bitmap->pixel_mode == FT_PIXEL_MODE_GRAY;
    if (plain || FT_Bitmap_Convert(freeType_->library.get(), bitmap, &converted, 1) == 0) {
      if (!plain) bitmap = &converted;
      line = std::make_unique<LineGlyph>();
      // Only the rows an offset can show and the first kMaxGlyphColumns columns are looked
      // at, however large a malformed glyph claims to be.
      const long long firstRow = static_cast<long long>(baselineRow_) - slot->bitmap_top;
      // A malformed bitmap font can give rows and columns without pixels: no ink.
      const unsigned columns =
          bitmap->buffer == nullptr ? 0 : std::min<unsigned>(bitmap->width, kMaxGlyphColumns);
      std::vector<GlyphColumn> ink(columns);
      for (unsigned y = 0; y < bitmap->rows; ++y) {
        const long long row = firstRow + y;
        if (row >= model::kRows + kMaxVerticalOffset) break;
        const int bit = glyphRowBit(row);
        if (bit < 0) continue;
        for (unsigned x = 0; x < columns; ++x)
          if (litPixel(*bitmap, x, y)) ink[x] |= static_cast<GlyphColumn>(1u << bit);
      }
      const auto lit = [](GlyphColumn c) { return c != 0; };
      const auto first = std::find_if(ink.begin(), ink.end(), lit);
      if (first == ink.end()) {
        line->width = std::clamp<FT_Pos>((slot->advance.x + 32) >> 6, 0, kMaxGlyphColumns);
      } else {
        const auto last = std::find_if(ink.rbegin(), ink.rend(), lit).base();
        line->columns.assign(first, last);
        line->width = static_cast<int>(line->columns.size());
      }
    }
    FT_Bitmap_Done(freeType_->library.get(), &converted);
  }
  return glyphs_.emplace(codePoint, std::move(line)).first->second.get();
}

}  // namespace fonts
