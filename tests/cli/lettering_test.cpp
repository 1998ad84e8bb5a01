// pct's lettering options and its list of fonts.
#include <QFile>

#include "cli/pct_fixture.hpp"
#include "fonts/default_lettering.hpp"
#include "fonts/font_list.hpp"
#include "fonts/text_layout.hpp"
#include "support/bdf_writer.hpp"

namespace clitest {
namespace {

// Each test gets a new folder with the same files, so a test may overwrite set.pct without
// affecting another. The fonts are made in code: a good one with only two glyphs, and others that
// pct must refuse for different reasons.
class Lettering : public PctTest {
 protected:
  void SetUp() override {
    PctTest::SetUp();
    testfonts::BdfFont font;
    // Five rows to a glyph, matching the ascent of 4 and descent of 1 that are replaced further
    // down. With only A and B present, any other character counts as lacking, which the warning
    // tests rely on.
    font.glyphs = {{U'A', {".#.", "#.#", "###", "#.#", "..."}},
                   {U'B', {"##.", "###", "#.#", "##.", "..."}}};
    write(QStringLiteral("fixture.bdf"), QByteArray::fromStdString(testfonts::bdfText(font)));
    // Its line from 2^31 rows below the baseline to 2^31 - 1 rows above it: nothing lit.
    std::string malformed = testfonts::bdfText(font);
    // 13 and 14 are the lengths of the texts searched for. If bdfText stops writing these exact
    // lines, find returns npos and replace throws, so the malformed font can't quietly turn into a
    // good one.
    malformed.replace(malformed.find("FONT_ASCENT 4"), 13, "FONT_ASCENT -2147483648");
    malformed.replace(malformed.find("FONT_DESCENT 1"), 14, "FONT_DESCENT 2147483647");
    write(QStringLiteral("malformed.bdf"), QByteArray::fromStdString(malformed));
    font.ascent = 10;
    font.descent = 2;
    // Brings the glyphs to 10 + 2 = 12 rows to agree with the new ascent and descent; the added
    // rows repeat the glyph's first.
    for (testfonts::BdfGlyph& glyph : font.glyphs) glyph.rows.resize(12, glyph.rows.front());
    write(QStringLiteral("tall.bdf"), QByteArray::fromStdString(testfonts::bdfText(font)));
    write(QStringLiteral("notes.ttf"), QByteArray("no font here\n"));
    write(QStringLiteral("set.pct"), fileBytes(randomSet(7)));
  }
  // Reads a file back into memory form, where a lit LED is 1 whatever nonzero byte the file has.
  // The loop stops at the shorter of the two sizes, so a file of the wrong size fails the check
  // without running past the array.
  model::ImageSet setIn(const QString& name) const {
    model::ImageSet set{};
    const QByteArray bytes = read(name);
    EXPECT_EQ(static_cast<std::size_t>(bytes.size()), set.size());
    for (qsizetype i = 0; i < bytes.size() && i < static_cast<qsizetype>(set.size()); ++i)
      set[static_cast<std::size_t>(i)] = bytes[i] != 0;
    return set;
  }
};

TEST_F(Lettering, TextAndNewTakeTheFontAndStyle) {
  const QString file = path(QStringLiteral("fixture.bdf"));
  // The value -2 begins with a dash and must still be taken as the offset rather than as another
  // option.
  succeed({"text", path("set.pct"), "4", "--font", file, "--interval", "3", "--offset", "-2",
           "--align", "left", "AB"});
  const auto font = fonts::Font::open(QFile::encodeName(file).toStdString());
  // Has to be an ASSERT, because the font is dereferenced next.
  ASSERT_TRUE(font.ok());
  // The expected picture comes from the font library with the same style, so this checks that pct
  // passes on the font and each option, not the shape of the letters.
  EXPECT_EQ(
      model::slotGrid(setIn("set.pct"), 4),
      fonts::drawText(*font, "AB", model::TextAlign::kLeft, {.interval = 3, .offset = -2}).grid);

  // A font can also be given by its name in the list, here a built-in one that has no file.
  succeed({"new", path("narrow.pct"), "--font", "Встроенный узкий"});
  const auto narrow = fonts::defaultSlotPictures(fonts::Font::builtIn(fonts::BuiltInFont::kNarrow));
  const model::ImageSet set = setIn("narrow.pct");
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot)
    EXPECT_EQ(model::slotGrid(set, slot), narrow[slot]) << slot;
}

TEST_F(Lettering, FontsListsWhatTheDialogLists) {
  const PctRun run = succeed({"fonts"});
  QStringList expected;
  for (const fonts::FontEntry& entry : fonts::fontList()) {
    // One line per font with tabs between name, height and file; a built-in font has the word in
    // place of a file.
    expected << QStringLiteral("%1\t%2\t%3")
                    .arg(QString::fromStdString(entry.name))
                    .arg(entry.height)
                    .arg(entry.isBuiltIn() ? QStringLiteral("built-in")
                                           : QString::fromStdString(entry.file));
  }
  EXPECT_EQ(run.out, expected.join(u'\n') + u'\n');
  // Pins the two built-in fonts to the top of the list, which the comparison with fontList() alone
  // would not do.
  EXPECT_TRUE(run.out.startsWith(QStringLiteral("Встроенный\t7\tbuilt-in\nВстроенный узкий\t7\t")));
}

// Usage errors exit 2, bad fonts 1; one line each, and the set is left as it was.
TEST_F(Lettering, WrongOptionsAndBadFontsChangeNothing) {
  const QByteArray before = read("set.pct");
  struct Case {
    QStringList options;
    int exitCode;
    const char* says;
  };
  // The height 9 is out of range, while 6 is in range and fails only because no scalable font goes
  // with it: once with no font named, once with a bitmap font.
  const Case cases[] = {
      {{"--interval", "4"}, 2, "--interval \"4\" is not a whole number from 0 to 3"},
      {{"--offset", "-5"}, 2, "--offset \"-5\" is not a whole number from -4 to 4"},
      {{"--height", "9"}, 2, "--height \"9\" is not a whole number from 5 to 8"},
      {{"--height", "6"}, 2, "--height goes with a scalable --font"},
      {{"--font", path("fixture.bdf"), "--height", "6"}, 2, "is a bitmap font"},
      {{"--font", "Nowhere Sans"}, 1, "no font of that name"},
      {{"--font", path("notes.ttf")}, 1, "not a font FreeType reads"},
      {{"--font", path("tall.bdf")}, 1, "a bitmap font 12 LEDs high"},
      {{"--font", path("malformed.bdf")}, 1, "the font is damaged or cut short"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.join(' ').toStdString());
    const PctRun run = runPct(QStringList{"text", path("set.pct"), "3", "AB"} + c.options);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.err.count(u'\n'), 1);
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err.toStdString();
  }
  // One comparison after the loop is enough, as a write by any of the cases would still show here.
  EXPECT_EQ(read("set.pct"), before);
  // A dark set has no lettering, so a lettering option beside --empty is a usage error and must
  // leave no file behind.
  const PctRun empty = runPct({"new", path("x.pct"), "--empty", "--interval", "2"});
  EXPECT_EQ(empty.exitCode, 2);
  EXPECT_FALSE(QFile::exists(path("x.pct")));
}

// As the text dialog names them: what the font lacks is drawn from the built-in font, and
// what that lacks too is a box.
TEST_F(Lettering, TextWarnsOfTheCharactersTheFontLacks) {
  const QString font = path(QStringLiteral("fixture.bdf"));
  // Characters are named in the order they first appear, and once each: € occurs twice in the
  // third text but is listed once. A space can't be seen in a message, so it is given as U+0020.
  const struct {
    const char* text;
    const char* warning;  // empty: none
  } cases[] = {
      {"AB", ""},
      {"AЖBук", "font lacks: Ж, у, к; drawn from the built-in font"},
      {"A€Ж€", "font lacks: €, Ж; drawn from the built-in font, € as a box"},
      {"A€", "font lacks: €; shown as a box"},
      {"A B", "font lacks: U+0020; drawn from the built-in font"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const PctRun run =
        succeed({"text", path("set.pct"), "3", "--font", font, QString::fromUtf8(c.text)});
    const QString warning = QString::fromUtf8(c.warning);
    // Compares all of standard error, so a second warning or a stray line fails as well.
    EXPECT_EQ(run.err, warning.isEmpty() ? QString() : "pct text: warning: " + warning + '\n');
  }
  // The built-in font itself: a box.
  EXPECT_EQ(succeed({"text", path("set.pct"), "3", "Ж€"}).err,
            QStringLiteral("pct text: warning: font lacks: €; shown as a box\n"));
  // pct new names each character of all the default texts once.
  const PctRun made = succeed({"new", path("new.pct"), "--font", font});
  EXPECT_TRUE(made.err.startsWith(QStringLiteral("pct new: warning: font lacks: ")))
      << made.err.toStdString();
  // The wording of the warning is English, so each of these letters can only come from the list of
  // lacking characters.
  for (const char* lacking : {"к", "Г", "ц"})
    EXPECT_EQ(made.err.count(QString::fromUtf8(lacking)), 1) << made.err.toStdString();
  EXPECT_EQ(made.err.count(u'\n'), 1);
  EXPECT_TRUE(succeed({"new", path("plain.pct")}).err.isEmpty());
}

TEST_F(Lettering, FontDrawsEitherBuiltInFont) {
  succeed({"font", path("standard.png")});
  succeed({"font", path("narrow.png"), "--font", "Встроенный узкий"});
  // Different files show that --font reaches the drawing and that the narrow font isn't replaced
  // by the standard one.
  EXPECT_NE(read("standard.png"), read("narrow.png"));
  // This command takes built-in fonts only, so another name is a usage error with exit code 2,
  // where `pct text` gives 1 for a font it can't find.
  EXPECT_EQ(runPct({"font", path("other.png"), "--font", "Fixed 5x7"}).exitCode, 2);
}

}  // namespace
}  // namespace clitest
