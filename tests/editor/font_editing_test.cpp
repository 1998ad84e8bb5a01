#include "editor/font_editing.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "fonts/bitmap_font.hpp"

namespace {

using editor::FontEditing;

fonts::BitmapFont smallFont() {
  fonts::BitmapFont font;
  font.family = "Small";
  font.height = 5;
  font.ascent = 5;
  fonts::BitmapGlyph& one = font.addGlyph(U'1', 2);
  for (int r = 0; r < 5; ++r) one.setLit(1, r, true);
  font.addGlyph(U'0', 3).setLit(0, 0, true);
  return font;
}

// Every glyph change is one step that undo takes back and redo makes again, and the sample
// follows each of them.
TEST(FontEditing, EveryGlyphChangeIsOneStepAndTheSampleFollows) {
  FontEditing editing(smallFont());
  editing.setSampleText(QStringLiteral("0"));
  const fonts::BitmapFont original = editing.font();
  const model::LedGrid sample = editing.sample();
  ASSERT_EQ(editing.current(), U'0');

  struct Case {
    const char* what;
    void (*change)(FontEditing&);
  };
  const Case cases[] = {
      {"toggle", [](FontEditing& e) { e.beginStroke(1, 2, true), e.endStroke(); }},
      {"drag paints", [](FontEditing& e) {
         e.beginStroke(0, 1, true), e.continueStroke(1, 1), e.continueStroke(2, 1), e.endStroke();
       }},
      {"right button darkens", [](FontEditing& e) { e.beginStroke(0, 0, false), e.endStroke(); }},
      {"width", [](FontEditing& e) { e.setWidth(1); }},
      {"add", [](FontEditing& e) { ASSERT_TRUE(e.addGlyph(U'A')); }},
      {"remove", [](FontEditing& e) { e.removeGlyph(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    editing.choose(U'0');
    c.change(editing);
    const fonts::BitmapFont changed = editing.font();
    EXPECT_NE(changed, original);
    EXPECT_TRUE(editing.unsaved());
    EXPECT_EQ(editing.sample(), editor::sampleOf(changed, QStringLiteral("0")));
    EXPECT_EQ(editing.history().count(), 1);
    editing.history().undo();
    EXPECT_EQ(editing.font(), original);
    EXPECT_EQ(editing.sample(), sample);
    EXPECT_FALSE(editing.unsaved());
    editing.history().redo();
    EXPECT_EQ(editing.font(), changed);
    editing.history().undo();
    editing.history().clear();
  }
}

TEST(FontEditing, DragPaintsTheStateOfThePressAndWidthIsClamped) {
  FontEditing editing(smallFont());
  editing.beginStroke(0, 0, true);  // lit: turns dark, and so does the rest of the stroke
  editing.continueStroke(1, 0);
  editing.continueStroke(2, 0);
  editing.continueStroke(9, 0);  // outside: nothing
  editing.endStroke();
  for (int c = 0; c < 3; ++c) EXPECT_FALSE(editing.glyph()->lit(c, 0)) << c;
  editing.setWidth(40);
  EXPECT_EQ(editing.glyph()->width, fonts::kMaxGlyphWidth);
  editing.setWidth(0);
  EXPECT_EQ(editing.glyph()->width, fonts::kMinGlyphWidth);
  EXPECT_FALSE(editing.addGlyph(U'1'));
  editing.markSaved("Mine");
  EXPECT_FALSE(editing.unsaved());
  EXPECT_EQ(editing.font().family, "Mine");
}

// The sample is centred on the matrix, the font's rows centred with a spare row above.
TEST(FontEditing, SampleIsCentredWithOneColumnBetweenCharacters) {
  const model::LedGrid grid = editor::sampleOf(smallFont(), QStringLiteral("1?0"));
  // "1" (2 columns) + 1 + "0" (3 columns) = 6 columns from column 19; rows from 2.
  for (int r = 0; r < 5; ++r) EXPECT_TRUE(grid[model::ledNumber(20, 2 + r)]) << r;
  EXPECT_TRUE(grid[model::ledNumber(22, 2)]);
  int lit = 0;
  for (const bool on : grid) lit += on;
  EXPECT_EQ(lit, 6);
}

// Steps are named as the main history names its own: a press, a drag, a width change
// (the changes of one glyph's width in a row make one step, none where the width comes
// back), an added and a removed glyph. A fast drag paints every LED on its way.
TEST(FontEditing, StepsHaveTheirNamesAndAFastDragLeavesNoGaps) {
  FontEditing editing(smallFont());
  editing.choose(U'1');  // columns 0 and 1, column 1 lit
  editing.setWidth(4);
  editing.setWidth(5);
  ASSERT_EQ(editing.history().count(), 1);
  EXPECT_EQ(editing.history().undoText(), QStringLiteral("Ширина знака"));
  editing.setWidth(2);
  EXPECT_EQ(editing.history().count(), 0);
  editing.setWidth(5);

  editing.beginStroke(0, 0, true);
  editing.endStroke();
  EXPECT_EQ(editing.history().undoText(), QStringLiteral("Нажатие"));
  editing.beginStroke(0, 1, true);
  editing.continueStroke(4, 3);  // as a fast move reports it: the two ends alone
  editing.endStroke();
  EXPECT_EQ(editing.history().undoText(), QStringLiteral("Рисование"));
  for (const auto& [c, r] : {std::pair{0, 1}, {1, 2}, {2, 2}, {3, 3}, {4, 3}}) {
    EXPECT_TRUE(editing.glyph()->lit(c, r)) << c << "," << r;
  }
  EXPECT_FALSE(editing.glyph()->lit(3, 2));
  EXPECT_FALSE(editing.glyph()->lit(2, 1));
  ASSERT_TRUE(editing.addGlyph(U'A'));
  EXPECT_EQ(editing.history().undoText(), QStringLiteral("Добавить знак"));
  editing.removeGlyph();
  EXPECT_EQ(editing.history().undoText(), QStringLiteral("Удалить знак"));
  EXPECT_EQ(editing.history().count(), 5);
}

// "Добавить знак..." takes one character as typed, or its code with "U+" or "0x".
TEST(FontEditing, AGlyphIsGivenAsACharacterOrItsCode) {
  const struct {
    const char* typed;
    std::optional<char32_t> code;
  } cases[] = {
      {"4", U'4'},          {" ", U' '},            {"Ж", U'Ж'},          {"😀", U'\U0001F600'},
      {"U+0034", U'4'},     {"u+416", U'Ж'},        {" 0x34 ", U'4'},     {"0X1F600", U'\U0001F600'},
      {"34", std::nullopt}, {"ab", std::nullopt},   {"U+", std::nullopt}, {"U+ 34", std::nullopt},
      {"0x-1", std::nullopt}, {"U+110000", std::nullopt}, {"U+D800", std::nullopt},
      {"U+0007", std::nullopt}, {"\t", std::nullopt}, {"0x0034g", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(editor::glyphCodeOf(QString::fromUtf8(c.typed)), c.code) << c.typed;
  }
}

}  // namespace
