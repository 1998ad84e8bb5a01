#include "fonts/text_layout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "fixture_fonts.hpp"
#include "model/default_set.hpp"
#include "model/text_picture.hpp"

namespace fonts {
namespace {

using test::rowsOf;

// Leaves small.bdf in the caller's folder, where the PCF test picks it up for conversion. The
// checks are EXPECT because gtest's ASSERT macros need a function that returns void.
Font openSmallFont(test::TempFolder& folder) {
  const std::string path = folder.path("small.bdf");
  EXPECT_TRUE(testfonts::writeFile(path, testfonts::bdfText(test::smallFont())));
  model::Result<Font, FontError> font = Font::open(path);
  EXPECT_TRUE(font.ok());
  return std::move(font).value();
}

// Builds the expected grid for a vertical shift: row r takes what was in row r + rows, so a
// positive count moves ink up and a negative one down. With rows = 2, ink in row 5 lands in row 3.
// Ink pushed past either edge is dropped and the rows left behind are dark.
model::LedGrid raised(const model::LedGrid& grid, int rows) {
  model::LedGrid moved{};
  for (int c = 0; c < model::kColumns; ++c)
    for (int r = 0; r < model::kRows; ++r)
      if (r + rows >= 0 && r + rows < model::kRows && grid[model::ledNumber(c, r + rows)])
        moved[model::ledNumber(c, r)] = true;
  return moved;
}

// The 5-row line sits in rows 2 to 6 (centred, the spare row above); its characters one
// dark column apart, counted from their ink: '-' has a dark column right of its ink.
TEST(FontText, ABitmapFontLightsExactlyItsGlyphsOneColumnApart) {
  test::TempFolder folder;
  const Font font = openSmallFont(folder);
  EXPECT_EQ(font.lineHeight(), 5);
  const TextPicture picture = drawText(font, "LI-L", model::TextAlign::kLeft);
  // Ink of 3 + 1 + 2 + 3 columns for L, I, '-' and L, plus three gaps of 1, makes 12. The rows
  // below are compared over 14 columns, so the two after the text must be dark as well.
  EXPECT_EQ(picture.width, 12);
  EXPECT_EQ(picture.overflow, 0);
  EXPECT_TRUE(picture.missing.empty());
  const std::vector<std::string> expected = {
      "..............",  //
      "..............",  //
      "#...#....#....",  //
      "#...#....#....",  //
      "#...#.##.#....",  //
      "###.#....###..",  //
      "..............",  //
      "..............",  //
  };
  EXPECT_EQ(rowsOf(picture.grid, 14), expected);
}

// The interval is added between the ink of neighbours, not between their advances: "L.L" at 2 is 3
// + 2 + 1 + 2 + 3 = 11 columns, and at 0 the three bars touch and take 7. A space has no ink to
// measure, so in "L L" its advance widens the gap to 5 dark columns.
TEST(FontText, IntervalSeparatesInkAndASpaceTakesItsAdvance) {
  test::TempFolder folder;
  const Font font = openSmallFont(folder);
  struct Case {
    const char* text;
    int interval;
    int width;
    std::string bottomRow;  // row 5: L's bar and the ink of '.', a column between dark ones
  };
  const Case cases[] = {
      {"LL", 0, 6, "######...."},    {"LL", 1, 7, "###.###..."},   {"LL", 3, 9, "###...###."},
      {"L L", 1, 11, "###.....###"}, {"L.L", 0, 7, "#######...."}, {"L.L", 2, 11, "###..#..###"},
  };
  for (const Case& k : cases) {
    const TextPicture picture =
        drawText(font, k.text, model::TextAlign::kLeft, {.interval = k.interval});
    EXPECT_EQ(picture.width, k.width) << k.text << " " << k.interval;
    // The length of the expected string sets how many columns are compared, so trailing dots also
    // check that nothing is lit after the text.
    EXPECT_EQ(rowsOf(picture.grid, static_cast<int>(k.bottomRow.size()))[5], k.bottomRow)
        << k.text << " " << k.interval;
  }
}

TEST(FontText, TheOffsetRaisesOrLowersTheWholeLine) {
  test::TempFolder folder;
  const Font font = openSmallFont(folder);
  const model::LedGrid level = drawText(font, "yLI", model::TextAlign::kCentre).grid;
  // Without ink in row 6 the loop would prove less about lowering: one step down puts the
  // descender in row 7, the last one, and a second step takes it off the grid, where it must be
  // cut and not wrap round.
  EXPECT_EQ(rowsOf(level, 44)[6].find('#') != std::string::npos, true);  // the descender
  for (int offset = -kMaxVerticalOffset; offset <= kMaxVerticalOffset; ++offset) {
    const TextPicture moved = drawText(font, "yLI", model::TextAlign::kCentre, {.offset = offset});
    EXPECT_EQ(moved.grid, raised(level, offset)) << offset;
  }
  // Beyond the range it is taken as the range's end.
  EXPECT_EQ(drawText(font, "yLI", model::TextAlign::kCentre, {.offset = 9}).grid,
            raised(level, kMaxVerticalOffset));
}

// Characters the font lacks come from "Встроенный", set on the same baseline, and are
// named once each; one that "Встроенный" lacks too is its box.
TEST(FontText, MissingCharactersFallBackToTheBuiltInFontAndAreNamed) {
  test::TempFolder folder;
  const Font font = openSmallFont(folder);
  const TextPicture picture = drawText(font, "LЖщЖ€", model::TextAlign::kLeft);
  // Listed in order of first appearance; the second Ж adds nothing.
  EXPECT_EQ(picture.missing, U"Жщ€");

  const Font builtIn = Font::builtIn(BuiltInFont::kStandard);
  const TextPicture own = drawText(builtIn, "Жщ€", model::TextAlign::kLeft);
  // The small font's baseline is two rows above the built-in font's.
  const int shift = builtIn.baselineRow() - font.baselineRow();
  EXPECT_EQ(shift, 2);
  EXPECT_EQ(drawText(font, "Жщ€", model::TextAlign::kLeft).grid, raised(own.grid, shift));
  // L's 3 columns, the three characters of `own` with their gaps, and the second Ж, joined by two
  // more gaps of 1. The sum holds although the order differs, because each gap is the same.
  EXPECT_EQ(picture.width, 3 + 1 + own.width + 1 + model::textWidth("Ж"));
  EXPECT_EQ(own.missing, U"€");
}

TEST(FontText, BdfPcfAndCompressedPcfDrawAlike) {
  if (!test::haveBdfToPcf()) GTEST_SKIP() << "bdftopcf (xfonts-utils) is not installed";
  test::TempFolder folder;
  // This also writes small.bdf, so it has to come before the conversions that read it.
  const Font bdf = openSmallFont(folder);
  ASSERT_TRUE(test::convertToPcf(folder.path("small.bdf"), folder.path("small.pcf"), false));
  ASSERT_TRUE(test::convertToPcf(folder.path("small.bdf"), folder.path("small.pcf.gz"), true));
  const model::LedGrid expected = drawText(bdf, "Ly -I.", model::TextAlign::kRight).grid;
  for (const char* name : {"small.pcf", "small.pcf.gz"}) {
    const model::Result<Font, FontError> font = Font::open(folder.path(name));
    ASSERT_TRUE(font.ok()) << name;
    EXPECT_EQ(drawText(*font, "Ly -I.", model::TextAlign::kRight).grid, expected) << name;
  }
}

// The built-in font with the default style is today's text tool, overflow and all.
TEST(FontText, TheBuiltInFontWithDefaultChoicesDrawsAsTheTextTool) {
  const Font font = Font::builtIn(BuiltInFont::kStandard);
  // Includes the edge cases: no text, a lone space, a byte that is not valid UTF-8, a character
  // the font lacks, and lines too long for the grid.
  std::vector<std::string> texts = {
      "", " ", "A", "Ёж°", "\xFF€z", "Съешь же ещё этих мягких", "WWWWWWWWWW", "352,8кГц"};
  for (model::SlotIndex s = 0; s < model::kSlotCount; ++s)
    texts.push_back(model::defaultSlotText(s));
  for (const std::string& text : texts) {
    for (model::TextAlign align :
         {model::TextAlign::kLeft, model::TextAlign::kCentre, model::TextAlign::kRight}) {
      // Cleared for each alignment, since the model's function draws into the grid it is given and
      // ink from the previous pass would spoil the comparison.
      model::LedGrid today{};
      const int overflow = model::drawText(today, text, align);
      const TextPicture picture = drawText(font, text, align);
      EXPECT_EQ(picture.grid, today) << text;
      EXPECT_EQ(picture.overflow, overflow) << text;
      EXPECT_EQ(picture.width, model::textWidth(text)) << text;
    }
  }
}

TEST(FontText, EveryDefaultTextFitsInTheNarrowFontWithRoomToSpare) {
  const Font narrow = Font::builtIn(BuiltInFont::kNarrow);
  for (model::SlotIndex s = 0; s < model::kSlotCount; ++s) {
    const std::string text = model::defaultSlotText(s);
    const TextPicture picture = drawText(narrow, text, model::TextAlign::kCentre);
    EXPECT_EQ(picture.overflow, 0) << text;
    EXPECT_TRUE(picture.missing.empty()) << text;
    // Strictly less: a text that is merely as wide as in the standard font fails.
    EXPECT_LT(picture.width, model::textWidth(text)) << text;
  }
}

// `columns` must not be negative, or the target column would start below 0. Columns pushed past
// the right edge are dropped and those freed on the left stay dark.
model::LedGrid shiftedRight(const model::LedGrid& grid, int columns) {
  model::LedGrid moved{};
  for (int c = 0; c + columns < model::kColumns; ++c)
    for (int r = 0; r < model::kRows; ++r)
      moved[model::ledNumber(c + columns, r)] = grid[model::ledNumber(c, r)];
  return moved;
}

// The columns any lit LED of the grid takes.
std::vector<int> litColumns(const model::LedGrid& grid) {
  std::vector<int> columns;
  for (int c = 0; c < model::kColumns; ++c)
    for (int r = 0; r < model::kRows; ++r)
      if (grid[model::ledNumber(c, r)]) {
        // Once per column, however many of its LEDs are lit, and from left to right, so front()
        // and back() are the ends of the ink.
        columns.push_back(c);
        break;
      }
  return columns;
}

// With digits of one width, "48,0" and "41,0" differ only inside the second digit's cell:
// in both built-in fonts, and in a font without digits, which takes them from "Встроенный".
TEST(FontText, TabularDigitsKeepEveryOtherCharacterInPlace) {
  test::TempFolder folder;
  std::vector<std::pair<std::string, Font>> fonts;
  fonts.emplace_back("Встроенный", Font::builtIn(BuiltInFont::kStandard));
  fonts.emplace_back("Встроенный узкий", Font::builtIn(BuiltInFont::kNarrow));
  fonts.emplace_back("small", openSmallFont(folder));
  const TextStyle tabular{.tabularDigits = true};
  for (const auto& [name, font] : fonts) {
    SCOPED_TRACE(name);
    int cell = 0;
    // The cell is as wide as the widest digit drawn without the option, so no digit below gets a
    // negative shift.
    for (char d = '0'; d <= '9'; ++d)
      cell = std::max(cell, drawText(font, std::string(1, d), model::TextAlign::kLeft).width);
    // Each digit alone: the cell's width, its ink centred with any odd column to the right.
    for (char d = '0'; d <= '9'; ++d) {
      const std::string digit(1, d);
      const TextPicture own = drawText(font, digit, model::TextAlign::kLeft);
      const TextPicture alone = drawText(font, digit, model::TextAlign::kLeft, tabular);
      EXPECT_EQ(alone.width, cell) << digit;
      // Halving rounds down: a digit 1 column wide in a cell of 4 moves by 3 / 2 = 1, which leaves
      // 1 dark column before it and 2 after.
      EXPECT_EQ(alone.grid, shiftedRight(own.grid, (cell - own.width) / 2)) << digit;
    }
    for (const auto& [first, second] :
         {std::pair{"48,0", "41,0"}, std::pair{"44,1", "48,1"}, std::pair{"-7 dB", "-1 dB"}}) {
      const TextPicture a = drawText(font, first, model::TextAlign::kCentre, tabular);
      const TextPicture b = drawText(font, second, model::TextAlign::kCentre, tabular);
      // Centring derives the start column from the width, so unequal widths would shift the whole
      // line and make the column comparison below meaningless.
      ASSERT_EQ(a.width, b.width) << first;
      // The characters before the second one, each `interval` apart.
      const int secondChar =
          first[0] == '-' ? drawText(font, "-", model::TextAlign::kLeft).width : cell;
      // The second cell begins after the line's start, the first character and one interval. A
      // leading '-' is no digit and keeps its own ink width; a leading digit fills a whole cell.
      const int cellStart = model::textStartColumn(a.width, model::TextAlign::kCentre) +
                            secondChar + kDefaultInterval;
      for (int c = 0; c < model::kColumns; ++c)
        for (int r = 0; r < model::kRows; ++r)
          if (a.grid[model::ledNumber(c, r)] != b.grid[model::ledNumber(c, r)]) {
            EXPECT_GE(c, cellStart) << first << " " << second << " column " << c;
            EXPECT_LT(c, cellStart + cell) << first << " " << second << " column " << c;
          }
    }
  }
  // Without the option "Встроенный"'s narrow 1 moves the line's ends.
  const Font& standard = fonts[0].second;
  const std::vector<int> a = litColumns(drawText(standard, "48,0", model::TextAlign::kCentre).grid);
  const std::vector<int> b = litColumns(drawText(standard, "41,0", model::TextAlign::kCentre).grid);
  // One end is enough: when the widths differ by a single column, centring may leave the other end
  // where it was.
  EXPECT_TRUE(a.front() != b.front() || a.back() != b.back());
}

TEST(FontText, TabularDigitsLeaveALineWithoutDigitsAsItWas) {
  for (const BuiltInFont which : {BuiltInFont::kStandard, BuiltInFont::kNarrow}) {
    const Font font = Font::builtIn(which);
    const TextPicture plain = drawText(font, "USB кГц", model::TextAlign::kCentre);
    const TextPicture tabular =
        drawText(font, "USB кГц", model::TextAlign::kCentre, {.tabularDigits = true});
    // Centred on purpose: a change of width could move the whole line, even with every glyph drawn
    // alike.
    EXPECT_EQ(tabular.grid, plain.grid);
    EXPECT_EQ(tabular.width, plain.width);
  }
}

}  // namespace
}  // namespace fonts
