#include "fonts/font_limits.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "fonts/font.hpp"

namespace fonts {
namespace {

constexpr FontError failure(FontErrorKind kind, std::int64_t detail = 0) {
  return {kind, 0, detail};
}

// Far beyond every limit, so that a number of any length still compares as large.
constexpr std::int64_t kHuge = std::int64_t{1} << 40;

// ---- BDF: a text file, a keyword at the start of each line ----

// Whether `line` is `keyword` alone or followed by a blank, as FreeType's reader takes it.
bool isKeyword(std::string_view line, std::string_view keyword) {
  return line.starts_with(keyword) && (line.size() == keyword.size() ||
                                       line[keyword.size()] == ' ' || line[keyword.size()] == '\t');
}

// The whole numbers after the keyword, as many as there are up to `wanted`; saturated.
std::vector<std::int64_t> numbersAfter(std::string_view line, std::size_t keyword,
                                       std::size_t wanted) {
  std::vector<std::int64_t> numbers;
  std::size_t i = keyword;
  while (numbers.size() < wanted) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) negative = line[i++] == '-';
    if (i == line.size() || line[i] < '0' || line[i] > '9') break;
    std::int64_t value = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
      value = std::min(kHuge, value * 10 + (line[i] - '0'));
    numbers.push_back(negative ? -value : value);
  }
  return numbers;
}

std::optional<FontError> bdfLimitsBroken(std::string_view text) {
  enum class Part { kBeforeStart, kHeader, kProperties, kGlyph, kBitmap };
  Part part = Part::kBeforeStart;
  std::int64_t glyphs = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    switch (part) {
      case Part::kBeforeStart:
        if (isKeyword(line, "COMMENT")) continue;
        if (!isKeyword(line, "STARTFONT")) return std::nullopt;  // no BDF
        part = Part::kHeader;
        break;
      case Part::kHeader:
        if (isKeyword(line, "STARTPROPERTIES")) {
          part = Part::kProperties;
        } else if (isKeyword(line, "CHARS")) {
          // FreeType makes room for as many glyphs as this says.
          const std::vector<std::int64_t> count = numbersAfter(line, 5, 1);
          if (!count.empty() && count[0] > kMaxGlyphs)
            return failure(FontErrorKind::kTooManyGlyphs, count[0]);
        } else if (isKeyword(line, "STARTCHAR")) {
          ++glyphs;
          part = Part::kGlyph;
        }
        break;
      case Part::kProperties:
        if (isKeyword(line, "ENDPROPERTIES")) part = Part::kHeader;
        break;
      case Part::kGlyph:
        if (isKeyword(line, "BITMAP")) {
          part = Part::kBitmap;
        } else if (isKeyword(line, "ENDCHAR")) {
          part = Part::kHeader;
        } else if (isKeyword(line, "BBX")) {
          // FreeType holds every glyph's rows as the box says, whatever the bitmap gives.
          const std::vector<std::int64_t> box = numbersAfter(line, 3, 2);
          if (box.size() == 2 && box[1] > kMaxBitmapHeight)
            return failure(FontErrorKind::kTooTall, box[1]);
          if (!box.empty() && box[0] > kMaxGlyphColumns) return failure(FontErrorKind::kDamaged);
        }
        break;
      case Part::kBitmap:
        if (isKeyword(line, "ENDCHAR")) part = Part::kHeader;
        break;
    }
  }
  if (glyphs > kMaxGlyphs) return failure(FontErrorKind::kTooManyGlyphs, glyphs);
  return std::nullopt;
}

// ---- PCF: a table of contents, then tables in either byte order ----

constexpr std::uint32_t kPcfMetrics = 1u << 2;
constexpr std::uint32_t kPcfFormatMask = 0xFFFFFF00u;
constexpr std::uint32_t kPcfDefaultFormat = 0;
constexpr std::uint32_t kPcfCompressedMetrics = 0x100;
constexpr std::uint32_t kPcfBigEndian = 1u << 2;
// FreeType reads no more tables than there are kinds of them.
constexpr std::uint32_t kPcfMaxTables = 9;

struct PcfTable {
  std::uint32_t type;
  std::uint32_t format;
  std::uint32_t size;
  std::uint32_t offset;
};

std::uint32_t unsignedAt(std::span<const std::uint8_t> bytes, std::size_t at, int length,
                         bool bigEndian) {
  std::uint32_t value = 0;
  for (int i = 0; i < length; ++i) {
    const std::uint32_t byte = bytes[at + static_cast<std::size_t>(bigEndian ? i : length - 1 - i)];
    value = value << 8 | byte;
  }
  return value;
}

// The table of contents as FreeType reads it; nothing for no PCF or one cut short.
std::optional<std::vector<PcfTable>> pcfTables(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 8 || std::memcmp(bytes.data(), "\1fcp", 4) != 0) return std::nullopt;
  const std::uint32_t count = std::min(unsignedAt(bytes, 4, 4, false), kPcfMaxTables);
  if (count == 0 || bytes.size() < 8 + 16 * std::size_t{count}) return std::nullopt;
  std::vector<PcfTable> tables;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = 8 + 16 * i;
    tables.push_back({unsignedAt(bytes, at, 4, false), unsignedAt(bytes, at + 4, 4, false),
                      unsignedAt(bytes, at + 8, 4, false), unsignedAt(bytes, at + 12, 4, false)});
  }
  return tables;
}

std::optional<FontError> pcfLimitsBroken(std::span<const std::uint8_t> bytes) {
  const std::optional<std::vector<PcfTable>> tables = pcfTables(bytes);
  if (!tables) return std::nullopt;
  // The first metrics table, as FreeType finds it; one that starts outside the file is
  // FreeType's to refuse, one that runs past its end is read as far as it goes, as FreeType
  // reads the last table.
  const auto metrics = std::find_if(tables->begin(), tables->end(),
                                    [](const PcfTable& t) { return t.type == kPcfMetrics; });
  if (metrics == tables->end() || metrics->offset > bytes.size()) return std::nullopt;
  const std::span<const std::uint8_t> table = bytes.subspan(
      metrics->offset, std::min<std::size_t>(metrics->size, bytes.size() - metrics->offset));
  if (table.size() < 8) return std::nullopt;
  const std::uint32_t format = unsignedAt(table, 0, 4, false);
  const bool compressed = (format & kPcfFormatMask) == kPcfCompressedMetrics;
  if (!compressed && (format & kPcfFormatMask) != kPcfDefaultFormat) return std::nullopt;
  const bool bigEndian = (format & kPcfBigEndian) != 0;
  const std::uint32_t count = unsignedAt(table, 4, compressed ? 2 : 4, bigEndian);
  if (count > kMaxGlyphs) return failure(FontErrorKind::kTooManyGlyphs, count);
  // Each glyph's left and right bearings, width, ascent and descent (and, uncompressed, its
  // attributes): a byte each less 0x80, or 16 bits each.
  const std::size_t first = compressed ? 6 : 8;
  const std::size_t length = compressed ? 5 : 12;
  for (std::size_t at = first; at + length <= table.size() && (at - first) / length < count;
       at += length) {
    const auto field = [&](int i) -> int {
      if (compressed) return static_cast<int>(table[at + static_cast<std::size_t>(i)]) - 0x80;
      return static_cast<std::int16_t>(
          unsignedAt(table, at + 2 * static_cast<std::size_t>(i), 2, bigEndian));
    };
    const int columns = field(1) - field(0);
    const int rows = field(3) + field(4);
    // FreeType empties a glyph of negative size itself.
    if (rows > kMaxBitmapHeight) return failure(FontErrorKind::kTooTall, rows);
    if (columns > kMaxGlyphColumns) return failure(FontErrorKind::kDamaged);
  }
  return std::nullopt;
}

}  // namespace

std::optional<FontError> bitmapGlyphLimitsBroken(std::span<const std::uint8_t> bytes) {
  if (std::optional<FontError> pcf = pcfLimitsBroken(bytes)) return pcf;
  return bdfLimitsBroken(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<std::uint64_t> pcfTablesEnd(std::span<const std::uint8_t> head) {
  const std::optional<std::vector<PcfTable>> tables = pcfTables(head);
  if (!tables) return std::nullopt;
  std::uint64_t end = 0;
  for (const PcfTable& table : *tables)
    end = std::max(end, std::uint64_t{table.offset} + table.size);
  return end;
}

}  // namespace fonts
