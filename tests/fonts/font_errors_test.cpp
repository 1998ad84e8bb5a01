#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "fixture_fonts.hpp"
#include "fonts/font.hpp"

namespace fonts {
namespace {

testfonts::BdfFont withGlyphs(int count, int ascent = 4, int descent = 1) {
  testfonts::BdfFont font;
  font.ascent = ascent;
  font.descent = descent;
  std::vector<std::string> rows(static_cast<std::size_t>(ascent + descent), "#.#");
  for (int i = 0; i < count; ++i) font.glyphs.push_back({static_cast<char32_t>(0x100 + i), rows});
  return font;
}

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// A BDF of `count` glyphs each with the box `bbx` and one bitmap row, behind a header
// that says `chars` glyphs (`count` when negative): what a hostile file is made of.
std::string boxedGlyphs(int count, const std::string& bbx, int chars = -1) {
  std::string text = testfonts::bdfText(withGlyphs(0));
  text.resize(text.find("CHARS "));
  text += "CHARS " + std::to_string(chars < 0 ? count : chars) + "\n";
  for (int i = 0; i < count; ++i) {
    const std::string code = std::to_string(0x20 + i);
    text += "STARTCHAR c" + code + "\nENCODING " + code + "\nSWIDTH 1000 0\nDWIDTH 8 0\n" + bbx +
            "\nBITMAP\nFF\nENDCHAR\n";
  }
  return text + "ENDFONT\n";
}

// The small font with its line's ascent and descent replaced.
std::string withLine(const std::string& ascent, const std::string& descent) {
  std::string text = testfonts::bdfText(test::smallFont());
  text.replace(text.find("FONT_ASCENT 4"), 13, "FONT_ASCENT " + ascent);
  text.replace(text.find("FONT_DESCENT 1"), 14, "FONT_DESCENT " + descent);
  return text;
}

// Each bad font is refused with its own kind, from a file and from bytes alike.
TEST(FontErrors, BadFontsAreRefusedWithTheirKind) {
  const std::string good = testfonts::bdfText(test::smallFont());
  std::string junk;
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>(i * 7 % 256);
  struct Case {
    const char* what;
    std::string bytes;
    FontErrorKind kind;
    std::int64_t detail;
  };
  const std::vector<Case> cases = {
      {"an empty file", "", FontErrorKind::kNotAFont, 0},
      {"no font", junk, FontErrorKind::kNotAFont, 0},
      {"a text file", "Not a font, a letter.\n", FontErrorKind::kNotAFont, 0},
      {"a BDF cut short", good.substr(0, good.size() / 2), FontErrorKind::kDamaged, 0},
      {"a BDF without glyphs", testfonts::bdfText(withGlyphs(0)), FontErrorKind::kNoGlyphs, 0},
      {"16 rows high", testfonts::bdfText(withGlyphs(3, 13, 3)), FontErrorKind::kTooTall, 16},
      {"9 rows high", testfonts::bdfText(withGlyphs(3, 8, 1)), FontErrorKind::kTooTall, 9},
      // Glyphs are checked before FreeType builds them all as their boxes say (1.2 GB for
      // these 19,000), and one taller than the matrix refuses the font as a tall font is.
      {"19,000 glyphs 65535 rows high", boxedGlyphs(19000, "BBX 8 65535 0 0"),
       FontErrorKind::kTooTall, 65535},
      {"one glyph 9 rows high", boxedGlyphs(2, "BBX 3 9 0 -1"), FontErrorKind::kTooTall, 9},
      {"a glyph 300 columns wide", boxedGlyphs(2, "BBX 300 1 0 0"), FontErrorKind::kDamaged, 0},
      {"a header claiming 100,000 glyphs", boxedGlyphs(2, "BBX 8 1 0 0", 100000),
       FontErrorKind::kTooManyGlyphs, 100000},
      // A line far off the matrix, or of no height, draws nothing.
      {"ascent and descent at the ends of 32 bits", withLine("-2147483648", "2147483647"),
       FontErrorKind::kDamaged, 0},
      {"a 5-row line 300 rows up", withLine("305", "-300"), FontErrorKind::kDamaged, 0},
      {"a line of no height", withLine("0", "0"), FontErrorKind::kDamaged, 0},
  };
  test::TempFolder folder;
  for (const Case& k : cases) {
    const model::Result<Font, FontError> fromBytes = Font::fromBytes(bytesOf(k.bytes));
    ASSERT_FALSE(fromBytes.ok()) << k.what;
    EXPECT_EQ(fromBytes.error().kind, k.kind) << k.what;
    EXPECT_EQ(fromBytes.error().detail, k.detail) << k.what;
    const std::string path = folder.path("font");
    ASSERT_TRUE(testfonts::writeFile(path, k.bytes));
    const model::Result<Font, FontError> fromFile = Font::open(path);
    ASSERT_FALSE(fromFile.ok()) << k.what;
    EXPECT_EQ(fromFile.error(), fromBytes.error()) << k.what;
  }
  // 8 rows is the most a bitmap font may have.
  EXPECT_TRUE(Font::fromBytes(bytesOf(testfonts::bdfText(withGlyphs(3, 7, 1)))).ok());
}

// FreeType's PCF reader tells a cut-short file only as one it does not know.
TEST(FontErrors, ACutShortPcfIsRefused) {
  if (!test::haveBdfToPcf()) GTEST_SKIP() << "bdftopcf (xfonts-utils) is not installed";
  test::TempFolder folder;
  ASSERT_TRUE(
      testfonts::writeFile(folder.path("small.bdf"), testfonts::bdfText(test::smallFont())));
  for (bool gzip : {false, true}) {
    const std::string pcf = folder.path(gzip ? "small.pcf.gz" : "small.pcf");
    ASSERT_TRUE(test::convertToPcf(folder.path("small.bdf"), pcf, gzip));
    const auto size = std::filesystem::file_size(pcf);
    for (auto cut : {size / 8, size / 2, size - 4}) {
      std::filesystem::resize_file(pcf, cut);
      const model::Result<Font, FontError> font = Font::open(pcf);
      ASSERT_FALSE(font.ok()) << pcf << " cut to " << cut;
      EXPECT_TRUE(font.error().kind == FontErrorKind::kNotAFont ||
                  font.error().kind == FontErrorKind::kDamaged)
          << pcf << " cut to " << cut;
    }
  }
}

// A gzip stream is unpacked only as far as a PCF's tables reach, and never past 64 MiB: a table
// of contents pointing 2 GiB in is refused without unpacking it (FreeType's own reader took
// seconds to seek there).
TEST(FontErrors, AGzipStreamIsUnpackedOnlyAsFarAsItsTablesNeed) {
  const auto pcfHead = [](std::uint32_t offset) {
    std::vector<std::uint8_t> head = {1, 'f', 'c', 'p', 1, 0, 0, 0};
    for (std::uint32_t field : {4u, 0u, 0x100u, offset})  // metrics, format, size, offset
      for (int i = 0; i < 4; ++i) head.push_back(static_cast<std::uint8_t>(field >> (8 * i)));
    return head;
  };
  constexpr std::size_t k70MiB = 70u << 20;
  struct Case {
    const char* what;
    std::vector<std::uint8_t> head;
    std::size_t zeros;
    FontErrorKind kind;
    std::int64_t detail;
  };
  const std::vector<Case> cases = {
      {"a table at 0x7FFF0000", pcfHead(0x7FFF0000), k70MiB, FontErrorKind::kTooLarge,
       0x7FFF0000 + 0x100},
      // FreeType tells a PCF cut short only as one it does not know.
      {"a table past the stream's end", pcfHead(1 << 20), 4096, FontErrorKind::kNotAFont, 0},
      {"70 MiB of no font", {}, k70MiB, FontErrorKind::kTooLarge, (64 << 20) + 1},
  };
  for (const Case& k : cases) {
    std::vector<std::uint8_t> plain = k.head;
    plain.resize(plain.size() + k.zeros);
    const model::Result<Font, FontError> font = Font::fromBytes(test::gzipped(plain));
    ASSERT_FALSE(font.ok()) << k.what;
    EXPECT_EQ(font.error().kind, k.kind) << k.what;
    EXPECT_EQ(font.error().detail, k.detail) << k.what;
  }
}

// The same glyph limits hold for a PCF, whose metrics FreeType reads whole too.
TEST(FontErrors, APcfWithAGlyphTallerThanTheMatrixIsRefused) {
  if (!test::haveBdfToPcf()) GTEST_SKIP() << "bdftopcf (xfonts-utils) is not installed";
  test::TempFolder folder;
  testfonts::BdfFont font = test::smallFont();
  font.glyphs.push_back({U'T', std::vector<std::string>(9, "#.#")});
  ASSERT_TRUE(testfonts::writeFile(folder.path("tall.bdf"), testfonts::bdfText(font)));
  for (bool gzip : {false, true}) {
    const std::string pcf = folder.path(gzip ? "tall.pcf.gz" : "tall.pcf");
    ASSERT_TRUE(test::convertToPcf(folder.path("tall.bdf"), pcf, gzip));
    const model::Result<Font, FontError> opened = Font::open(pcf);
    ASSERT_FALSE(opened.ok()) << pcf;
    EXPECT_EQ(opened.error(), (FontError{FontErrorKind::kTooTall, 0, 9})) << pcf;
  }
}

// Counted, not read: a sparse file above 64 MiB is refused by its size.
TEST(FontErrors, AFileAbove64MiBIsRefusedBeforeReading) {
  test::TempFolder folder;
  const std::string path = folder.path("huge.ttf");
  ASSERT_TRUE(testfonts::writeFile(path, ""));
  std::filesystem::resize_file(path, (64u << 20) + 1);
  const model::Result<Font, FontError> font = Font::open(path);
  ASSERT_FALSE(font.ok());
  EXPECT_EQ(font.error().kind, FontErrorKind::kTooLarge);
  EXPECT_EQ(font.error().detail, (64 << 20) + 1);
  std::filesystem::resize_file(path, 64u << 20);
  EXPECT_EQ(Font::open(path).error().kind, FontErrorKind::kNotAFont);  // zeros, read
}

TEST(FontErrors, AFontWithTensOfThousandsOfGlyphsIsRefused) {
  const model::Result<Font, FontError> font =
      Font::fromBytes(bytesOf(testfonts::bdfText(withGlyphs(30000))));
  ASSERT_FALSE(font.ok());
  EXPECT_EQ(font.error().kind, FontErrorKind::kTooManyGlyphs);
  EXPECT_GE(font.error().detail, 30000);
  EXPECT_TRUE(Font::fromBytes(bytesOf(testfonts::bdfText(withGlyphs(2000)))).ok());
}

TEST(FontErrors, FilesThatCannotBeReadSayWhy) {
  test::TempFolder folder;
  const model::Result<Font, FontError> missing = Font::open(folder.path("missing.bdf"));
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().kind, FontErrorKind::kCannotOpen);
  EXPECT_EQ(missing.error().systemError, ENOENT);
  const std::string fifo = folder.path("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(Font::open(fifo).error().kind, FontErrorKind::kNotARegularFile);
  EXPECT_EQ(Font::open(folder.path("")).error().kind, FontErrorKind::kCannotOpen);
}

}  // namespace
}  // namespace fonts
