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
