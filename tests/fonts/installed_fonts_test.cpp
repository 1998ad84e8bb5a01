#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "fixture_fonts.hpp"
#include "fonts/font_list.hpp"
#include "fonts/text_layout.hpp"

namespace fonts {
namespace {

const std::string kFixed5x7 = std::string(ZEDA_MISC_FONTS_DIR) + "/5x7.pcf.gz";

// fontconfig reads and may write per-user files: a home of the test's own.
class InstalledFonts : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
      setenv(name, home_.path("").c_str(), 1);
  }
  test::TempFolder home_;
};

TEST_F(InstalledFonts, TheBuiltInFontsComeFirst) {
  const std::vector<FontEntry>& list = fontList();
  ASSERT_GE(list.size(), 2u);
  EXPECT_EQ(list[0].name, "Встроенный");
  EXPECT_EQ(list[1].name, "Встроенный узкий");
  EXPECT_TRUE(list[0].isBuiltIn() && list[1].isBuiltIn());
  EXPECT_EQ(list[1].builtIn, BuiltInFont::kNarrow);
  for (std::size_t i = 2; i < list.size(); ++i) {
    EXPECT_FALSE(list[i].isBuiltIn()) << list[i].name;
    EXPECT_LE(list[i].height, kMaxBitmapHeight) << list[i].name;
    EXPECT_TRUE(openFont(list[i]).ok()) << list[i].name;
  }
  EXPECT_EQ(&fontList(), &list);  // made once
}

// Debian's rules hide these from applications; the list must not.
TEST_F(InstalledFonts, ListsTheMiscFixedFontsByFamilyAndSize) {
  if (!std::filesystem::exists(kFixed5x7)) GTEST_SKIP() << "xfonts-base is not installed";
  const std::vector<FontEntry> installed = installedBitmapFonts();
  const auto named = [&](const std::string& name) {
    return std::find_if(installed.begin(), installed.end(),
                        [&](const FontEntry& e) { return e.name == name; });
  };
  for (const char* name : {"Fixed 4x6", "Fixed 5x7", "Fixed 5x8"})
    EXPECT_NE(named(name), installed.end()) << name;
  const auto fixed = named("Fixed 5x7");
  ASSERT_NE(fixed, installed.end());
  EXPECT_EQ(fixed->file, kFixed5x7);  // the Unicode file, not one of its 8-bit twins
  EXPECT_EQ(fixed->height, 7);
  EXPECT_EQ(std::count_if(installed.begin(), installed.end(),
                          [](const FontEntry& e) { return e.name == "Fixed 5x7"; }),
            1);
  for (const FontEntry& entry : installed) EXPECT_LE(entry.height, kMaxBitmapHeight);
  EXPECT_EQ(named("Fixed 6x13"), installed.end());
}

// A font without a family of its own is listed by its file's name without extensions, not as
// fontconfig names it ("micro.pcf"); one with a family by that.
TEST_F(InstalledFonts, AFontWithoutAFamilyIsListedByItsOwnNameOrItsFile) {
  if (!test::haveBdfToPcf()) GTEST_SKIP() << "bdftopcf (xfonts-utils) is not installed";
  const std::filesystem::path folder = std::filesystem::path(home_.path("")) / "fonts";
  std::filesystem::create_directories(folder);
  const struct {
    const char* file;
    const char* family;
    const char* listed;
  } cases[] = {{"micro.pcf.gz", "", "micro 3x5"}, {"tiny-font.pcf", "Tiny", "Tiny 3x5"}};
  for (const auto& c : cases) {
    testfonts::BdfFont font = test::smallFont();
    font.family = c.family;
    const std::string text = testfonts::bdfText(font);
    const std::string bdf = (folder / "source.bdf").string();
    ASSERT_TRUE(testfonts::writeFile(bdf, text));
    const std::string file = (folder / c.file).string();
    ASSERT_TRUE(test::convertToPcf(bdf, file, file.ends_with(".gz")));
    std::filesystem::remove(bdf);
  }
  const std::vector<FontEntry> installed = installedBitmapFonts();
  for (const auto& c : cases) {
    const auto listed = std::find_if(installed.begin(), installed.end(), [&](const FontEntry& e) {
      return std::filesystem::path(e.file).filename() == c.file;
    });
    ASSERT_NE(listed, installed.end()) << c.file;
    EXPECT_EQ(listed->name, c.listed);
  }
}

TEST_F(InstalledFonts, MiscFixedDrawsCyrillicOnItsOwn) {
  if (!std::filesystem::exists(kFixed5x7)) GTEST_SKIP() << "xfonts-base is not installed";
  const model::Result<Font, FontError> font = Font::open(kFixed5x7);
  ASSERT_TRUE(font.ok());
  EXPECT_FALSE(font->scalable());
  EXPECT_EQ(font->lineHeight(), 7);
  const TextPicture picture = drawText(*font, "352,8кГц", model::TextAlign::kCentre);
  EXPECT_TRUE(picture.missing.empty());
  EXPECT_EQ(picture.overflow, 0);
  // A 7-row line takes rows 1 to 7, as the built-in font does.
  for (int c = 0; c < model::kColumns; ++c) EXPECT_FALSE(picture.grid[model::ledNumber(c, 0)]);
}

// A scalable font is drawn at 5 to 8 LEDs per em; each size lights no more rows than the
// next.
TEST_F(InstalledFonts, AScalableFontTakesTheHeightAskedFor) {
  if (!std::filesystem::exists(ZEDA_DEJAVU_SANS)) GTEST_SKIP() << "fonts-dejavu-core is missing";
  int previousRows = 0;
  for (int height = kMinScalableHeight; height <= kMaxScalableHeight; ++height) {
    const model::Result<Font, FontError> font = Font::open(ZEDA_DEJAVU_SANS, height);
    ASSERT_TRUE(font.ok()) << height;
    EXPECT_TRUE(font->scalable());
    const model::LedGrid grid = drawText(*font, "HE", model::TextAlign::kCentre).grid;
    int rows = 0;
    for (int r = 0; r < model::kRows; ++r)
      for (int c = 0; c < model::kColumns; ++c)
        if (grid[model::ledNumber(c, r)]) {
          ++rows;
          break;
        }
    EXPECT_GE(rows, previousRows) << height;
    EXPECT_GT(rows, 2) << height;
    previousRows = rows;
  }
}

}  // namespace
}  // namespace fonts
