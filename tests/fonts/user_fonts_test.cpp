#include "fonts/user_fonts.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "fixture_fonts.hpp"
#include "fonts/bdf_writer.hpp"
#include "fonts/bitmap_font.hpp"

namespace fonts {
namespace {

TEST(UserFonts, NamesThatCannotNameAFileOfTheFolderAreRefused) {
  struct Case {
    std::string name;
    std::optional<FontNameErrorKind> refused;
  };
  const Case cases[] = {
      {"Мой шрифт", std::nullopt},
      {"digits 4x7 (v2.1)", std::nullopt},
      {".hidden", std::nullopt},
      {"Встроенный узкий 2", std::nullopt},
      {"", FontNameErrorKind::kEmpty},
      {"   ", FontNameErrorKind::kEmpty},
      {"a/b", FontNameErrorKind::kSeparator},
      {"/etc/passwd", FontNameErrorKind::kSeparator},
      {"a\\b", FontNameErrorKind::kSeparator},
      {"..", FontNameErrorKind::kDotDot},
      {"a..b", FontNameErrorKind::kDotDot},
      {"a:b", FontNameErrorKind::kReservedCharacter},
      {"what?", FontNameErrorKind::kReservedCharacter},
      {"line\nbreak", FontNameErrorKind::kControlCharacter},
      {std::string("nul\0x", 5), FontNameErrorKind::kControlCharacter},
      {"del\x7f", FontNameErrorKind::kControlCharacter},
      {"c1\xc2\x85", FontNameErrorKind::kControlCharacter},  // U+0085, a line break too
      {"bad\xff", FontNameErrorKind::kNotUtf8},
      {"Встроенный", FontNameErrorKind::kBuiltInName},
      {"Встроенный узкий", FontNameErrorKind::kBuiltInName},
      {std::string(kMaxUserFontNameBytes, 'x'), std::nullopt},
      {std::string(kMaxUserFontNameBytes + 1, 'x'), FontNameErrorKind::kTooLong},
  };
  for (const Case& k : cases) {
    const model::Status<FontNameError> checked = checkFontName(k.name);
    EXPECT_EQ(checked.ok(), !k.refused) << k.name;
    if (!checked.ok() && k.refused) {
      EXPECT_EQ(checked.error().kind, *k.refused) << k.name;
    }
  }
}

BitmapFont tinyFont(int height) {
  BitmapFont font;
  font.height = height;
  font.ascent = height;
  BitmapGlyph& a = font.addGlyph(U'A', 2);
  for (int r = 0; r < height; ++r) a.setLit(r % 2, r, true);
  return font;
}

void writeText(const std::string& path, const std::string& text) {
  ASSERT_TRUE(testfonts::writeFile(path, text)) << path;
}

// The folder holds a font of the user's, one by a name reserved for a built-in font, a file
// that is no font, a font too tall, a folder named like a font and a file of another kind:
// only the good one, and every good one, is listed, by its name, with its height and file.
TEST(UserFonts, EveryUsableBdfInTheFolderIsListedByItsName) {
  test::TempFolder folder;
  const std::string dir = folder.path("fonts");
  std::filesystem::create_directory(dir);
  writeText(userFontPath(dir, "Мой шрифт"), bdfBytes(tinyFont(6)));
  writeText(userFontPath(dir, "Б второй"), bdfBytes(tinyFont(8)));
  writeText(userFontPath(dir, "Встроенный"), bdfBytes(tinyFont(6)));
  writeText(userFontPath(dir, "notes"), "no font here\n");
  BitmapFont tall = tinyFont(8);
  tall.height = 12;
  tall.ascent = 12;
  tall.glyphs.at(U'A').rows.resize(12);
  writeText(userFontPath(dir, "tall"), bdfBytes(tall));
  std::filesystem::create_directory(userFontPath(dir, "folder"));
  writeText(dir + "/other.txt", bdfBytes(tinyFont(6)));

  const std::vector<FontEntry> own = userFonts(dir);
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(own[0].name, "Б второй");
  EXPECT_EQ(own[0].height, 8);
  EXPECT_EQ(own[1].name, "Мой шрифт");
  EXPECT_EQ(own[1].height, 6);
  EXPECT_EQ(own[1].file, userFontPath(dir, "Мой шрифт"));
  EXPECT_FALSE(own[1].isBuiltIn());
  const model::Result<Font, FontError> opened = openFont(own[1]);
  ASSERT_TRUE(opened.ok());
  EXPECT_EQ(opened->lineHeight(), 6);

  // The whole list: the built-in fonts first, then the user's, then what fontconfig finds.
  const std::vector<FontEntry> list = fontList(dir);
  ASSERT_GE(list.size(), 4u);
  EXPECT_EQ(list[0], builtInFonts()[0]);
  EXPECT_EQ(list[1], builtInFonts()[1]);
  EXPECT_EQ(list[2], own[0]);
  EXPECT_EQ(list[3], own[1]);
  EXPECT_EQ(list.size(), 4 + fontList().size() - 2);

  EXPECT_EQ(findListedFont(dir, "Мой шрифт"), own[1]);
  EXPECT_EQ(findListedFont(dir, "Встроенный"), builtInFonts()[0]);
  EXPECT_EQ(findListedFont(dir, "notes"), std::nullopt);
}

TEST(UserFonts, AMissingFolderListsNothing) {
  test::TempFolder folder;
  EXPECT_TRUE(userFonts(folder.path("missing")).empty());
  EXPECT_EQ(fontList(folder.path("missing")), fontList());
}

}  // namespace
}  // namespace fonts
