// The font list on Windows: the bitmap fonts of the user's own font folder
// (%LOCALAPPDATA%\Microsoft\Windows\Fonts), read with FreeType where Linux asks fontconfig.
// The folder is made under a Cyrillic name, as a user's profile may be called.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "fixture_fonts.hpp"
#include "fonts/font_list.hpp"

namespace fonts {
namespace {

// Going through char8_t makes the path read the bytes as UTF-8. A plain std::string would be read
// in the system's code page on Windows, which can garble the Cyrillic names.
std::filesystem::path utf8Path(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// Binary mode keeps line ends as written. A failed ASSERT leaves only this function, and the test
// calling it goes on.
void writeFont(const std::filesystem::path& file, const testfonts::BdfFont& font) {
  std::ofstream out(file, std::ios::binary);
  out << testfonts::bdfText(font);
  ASSERT_TRUE(out.good()) << file.string();
}

testfonts::BdfFont tallFont() {
  testfonts::BdfFont font = test::smallFont();
  font.family = "Zeda Tall";
  font.ascent = 9;  // 10 rows: more than the matrix's 8
  for (testfonts::BdfGlyph& glyph : font.glyphs) {
    // Five dark rows on top bring each bitmap up to the raised ascent, so the ink keeps its place
    // on the baseline and only the height changes. Each glyph needs at least one row, from which
    // the width is taken.
    glyph.rows.insert(glyph.rows.begin(), 5, std::string(glyph.rows[0].size(), '.'));
  }
  return font;
}

// Points LOCALAPPDATA at a profile made afresh for each test, before the fonts are looked up. The
// tests call installedBitmapFonts() because fontList() is made once per process and would keep the
// first test's result.
class WindowsFontFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    local_ = utf8Path(folder_.path("Пользователь"));
    fonts_ = local_ / "Microsoft" / "Windows" / "Fonts";
    std::filesystem::create_directories(fonts_);
    ASSERT_EQ(_wputenv_s(L"LOCALAPPDATA", local_.wstring().c_str()), 0);
  }

  test::TempFolder folder_;
  std::filesystem::path local_;
  std::filesystem::path fonts_;
};

TEST_F(WindowsFontFolders, ListsTheUsersBitmapFontsAtMost8High) {
  testfonts::BdfFont small = test::smallFont();
  small.family = "Zeda Small";
  writeFont(fonts_ / utf8Path("мелкий.bdf"), small);
  writeFont(fonts_ / "tall.bdf", tallFont());
  writeFont(fonts_ / "notes.txt", small);  // not a font file's name: not read

  const std::vector<FontEntry> installed = installedBitmapFonts();
  const auto named = [&](const std::string& prefix) {
    // Matches the start of the name only, so whatever follows the family, such as a size, does not
    // matter.
    return std::find_if(installed.begin(), installed.end(),
                        [&](const FontEntry& e) { return e.name.rfind(prefix, 0) == 0; });
  };
  const auto found = named("Zeda Small");
  ASSERT_NE(found, installed.end());
  EXPECT_EQ(found->height, 5);
  // Compared as paths, so a different kind of slash does not count as a difference.
  EXPECT_EQ(utf8Path(found->file), fonts_ / utf8Path("мелкий.bdf"));
  EXPECT_TRUE(openFont(*found).ok()) << found->file;  // the Cyrillic name opens again
  EXPECT_EQ(named("Zeda Tall"), installed.end());
  // notes.txt holds the same family, so this count also guards against its being listed.
  EXPECT_EQ(std::count_if(installed.begin(), installed.end(),
                          [](const FontEntry& e) { return e.name.rfind("Zeda Small", 0) == 0; }),
            1);
}

TEST_F(WindowsFontFolders, ListsAGzipCompressedPcf) {
  std::filesystem::copy_file(utf8Path(ZEDA_TEST_FONTS "/zeda-gzip.pcf.gz"),
                             fonts_ / utf8Path("сжатый.pcf.gz"));
  const std::vector<FontEntry> installed = installedBitmapFonts();
  const auto found = std::find_if(installed.begin(), installed.end(), [](const FontEntry& e) {
    // Looked up by the family stored inside the font, as the copy's file name is unrelated to it.
    return e.name.rfind("Zeda Gzip", 0) == 0;
  });
  ASSERT_NE(found, installed.end());
  EXPECT_EQ(found->height, 5);
  EXPECT_TRUE(openFont(*found).ok()) << found->file;
}

TEST_F(WindowsFontFolders, AMissingFolderListsNothingOfTheUsers) {
  std::filesystem::remove_all(fonts_);
  // Fonts from elsewhere may still be listed, so the check is that no entry lies under the test's
  // profile, not that the list is empty.
  for (const FontEntry& entry : installedBitmapFonts()) {
    EXPECT_EQ(entry.file.find("Пользователь"), std::string::npos) << entry.file;
  }
}

}  // namespace
}  // namespace fonts
