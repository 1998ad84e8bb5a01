// pct font --bdf, the user's fonts folder and digits of one width.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <string>

#include "cli/pct_fixture.hpp"
#include "file/user_folders.hpp"
#include "fonts/default_lettering.hpp"
#include "fonts/font_list.hpp"
#include "fonts/text_layout.hpp"

namespace clitest {
namespace {

class FontFiles : public PctTest {
 protected:
  void SetUp() override {
    PctTest::SetUp();
    write(QStringLiteral("set.pct"), fileBytes(randomSet(3)));
  }
  // Where every pct here keeps the user's fonts: under XDG_DATA_HOME, which test_main points
  // into a folder of its own; on Windows, in the local application data of the test run's
  // own Wine prefix.
  static QString fontsFolder() { return pctfile::userFontsFolder(); }
  void TearDown() override { QDir(fontsFolder()).removeRecursively(); }
};

// A built-in font written out and read back as a font file draws every default picture and a
// line of text as the built-in font itself does.
TEST_F(FontFiles, ABuiltInFontWrittenAsBdfDrawsAsItself) {
  for (const char* name : {"Встроенный", "Встроенный узкий"}) {
    SCOPED_TRACE(name);
    const QString bdf = path(QStringLiteral("n.bdf"));
    succeed({"font", "--font", QString::fromUtf8(name), "--bdf", bdf});
    succeed({"new", path("from-file.pct"), "--font", bdf});
    succeed({"new", path("built-in.pct"), "--font", QString::fromUtf8(name)});
    EXPECT_EQ(read("from-file.pct"), read("built-in.pct"));
    write(QStringLiteral("a.pct"), read("set.pct"));
    write(QStringLiteral("b.pct"), read("set.pct"));
    succeed({"text", path("a.pct"), "0-65", "--font", bdf, "--", "-44,1кГц°"});
    succeed(
        {"text", path("b.pct"), "0-65", "--font", QString::fromUtf8(name), "--", "-44,1кГц°"});
    EXPECT_EQ(read("a.pct"), read("b.pct"));
  }
}

// A gzip-compressed PCF is read as its BDF is, on Windows as on Linux (FreeType's own
// zlib, with no system library behind it).
TEST_F(FontFiles, AGzipCompressedPcfDrawsAsItsBdf) {
  write(QStringLiteral("a.pct"), read("set.pct"));
  write(QStringLiteral("b.pct"), read("set.pct"));
  succeed({"text", path("a.pct"), "5", "AB 12", "--font", ZEDA_TEST_FONTS "/zeda-gzip.pcf.gz"});
  succeed({"text", path("b.pct"), "5", "AB 12", "--font", ZEDA_TEST_FONTS "/zeda-gzip.bdf"});
  EXPECT_EQ(read("a.pct"), read("b.pct"));
  EXPECT_NE(read("a.pct"), read("set.pct"));
}

// A copy of pct with portable.txt beside it (a folder on a USB stick) keeps the user's fonts
// in data/fonts beside it, and takes no notice of the fonts folder of the computer's user.
TEST_F(FontFiles, APortableProgramKeepsItsFontsBesideIt) {
  const QString stick = path(QStringLiteral("флешка"));
  const QString program = stick + u'/' + QFileInfo(QStringLiteral(PCT_EXE)).fileName();
  const QString fonts = stick + QStringLiteral("/data/fonts");
  ASSERT_TRUE(QDir().mkpath(fonts));
  ASSERT_TRUE(QFile::copy(QStringLiteral(PCT_EXE), program));
  write(QStringLiteral("флешка/portable.txt"), QByteArray());
  succeed({"font", "--font", "Встроенный узкий", "--bdf", fonts + QStringLiteral("/С флешки.bdf")});
  ASSERT_TRUE(QDir().mkpath(fontsFolder()));
  succeed({"font", "--font", "Встроенный", "--bdf", fontsFolder() + QStringLiteral("/Дома.bdf")});

  const PctRun portable = runProgram(program, {"fonts"});
  EXPECT_EQ(portable.exitCode, 0) << portable.err.toStdString();
  EXPECT_TRUE(portable.out.contains(
      QStringLiteral("С флешки\t7\t") + QDir::toNativeSeparators(fonts + QStringLiteral("/С флешки.bdf"))))
      << portable.out.toStdString();
  EXPECT_FALSE(portable.out.contains(QStringLiteral("Дома"))) << portable.out.toStdString();
  EXPECT_TRUE(runProgram(program, {"fonts", "--help"}).out.contains(QDir::toNativeSeparators(fonts)));

  ASSERT_TRUE(QFile::remove(stick + QStringLiteral("/portable.txt")));
  const PctRun installed = runProgram(program, {"fonts"});
  EXPECT_FALSE(installed.out.contains(QStringLiteral("С флешки"))) << installed.out.toStdString();
  EXPECT_TRUE(installed.out.contains(QStringLiteral("Дома\t7\t"))) << installed.out.toStdString();
}

// A BDF in the fonts folder is listed by its name, after the built-in fonts, and taken by
// that name; the PNG of pct font stays with the built-in fonts.
TEST_F(FontFiles, AFontInTheFontsFolderIsListedAndUsedByItsName) {
  ASSERT_TRUE(QDir().mkpath(fontsFolder()));
  const QString file = fontsFolder() + QStringLiteral("/Мой шрифт.bdf");
  succeed({"font", "--font", "Встроенный узкий", "--bdf", file});
  const PctRun listed = succeed({"fonts"});
  EXPECT_TRUE(listed.out.startsWith(QStringLiteral("Встроенный\t7\tbuilt-in\nВстроенный узкий\t7\t"
                                                   "built-in\nМой шрифт\t7\t%1\n")
                                        .arg(QDir::toNativeSeparators(file))))
      << listed.out.toStdString();

  write(QStringLiteral("a.pct"), read("set.pct"));
  succeed({"text", path("a.pct"), "5", "--font", "Мой шрифт", "USB 2"});
  succeed({"text", path("set.pct"), "5", "--font", "Встроенный узкий", "USB 2"});
  EXPECT_EQ(read("a.pct"), read("set.pct"));
  // Written out again under its own name, as any listed font.
  succeed({"font", "--font", "Мой шрифт", "--bdf", path("again.bdf")});
  EXPECT_TRUE(read("again.bdf").contains("FAMILY_NAME \"Мой шрифт\"\n"));
  EXPECT_EQ(runPct({"font", path("x.png"), "--font", "Мой шрифт"}).exitCode, 2);
}

// Digits of one width: "48,0" and "41,0" differ only inside the second digit's columns, and
// pct new draws the default set as the lettering dialogs do with the box ticked.
TEST_F(FontFiles, TabularDigitsMoveNothingButTheDigitChanged) {
  for (const fonts::FontEntry& entry : fonts::builtInFonts()) {
    const QString name = QString::fromStdString(entry.name);
    SCOPED_TRACE(entry.name);
    succeed({"text", path("set.pct"), "0", "--font", name, "--tabular-digits", "48,0"});
    succeed({"text", path("set.pct"), "1", "--font", name, "--tabular-digits", "41,0"});
    model::ImageSet set{};
    const QByteArray bytes = read("set.pct");
    for (std::size_t i = 0; i < set.size(); ++i) set[i] = bytes[static_cast<qsizetype>(i)] != 0;
    const fonts::Font font = fonts::Font::builtIn(entry.builtIn);
    int cell = 0;
    for (char d = '0'; d <= '9'; ++d)
      cell =
          std::max(cell, fonts::drawText(font, std::string(1, d), model::TextAlign::kLeft).width);
    // Three digits, the comma and three intervals.
    const int width = 3 * cell + fonts::drawText(font, ",", model::TextAlign::kLeft).width +
                      3 * fonts::kDefaultInterval;
    const int second =
        model::textStartColumn(width, model::TextAlign::kCentre) + cell + fonts::kDefaultInterval;
    const model::LedGrid a = model::slotGrid(set, 0);
    const model::LedGrid b = model::slotGrid(set, 1);
    EXPECT_NE(a, b);
    for (int c = 0; c < model::kColumns; ++c)
      for (int r = 0; r < model::kRows; ++r)
        if (a[model::ledNumber(c, r)] != b[model::ledNumber(c, r)]) {
          EXPECT_GE(c, second) << "column " << c;
          EXPECT_LT(c, second + cell) << "column " << c;
        }
  }
  succeed({"new", path("tabular.pct"), "--tabular-digits"});
  const QByteArray bytes = read("tabular.pct");
  model::ImageSet set{};
  for (std::size_t i = 0; i < set.size(); ++i) set[i] = bytes[static_cast<qsizetype>(i)] != 0;
  const auto expected = fonts::defaultSlotPictures(
      fonts::Font::builtIn(fonts::BuiltInFont::kStandard), {.tabularDigits = true});
  for (model::SlotIndex s = 0; s < model::kSlotCount; ++s)
    EXPECT_EQ(model::slotGrid(set, s), expected[s]) << s;
  succeed({"new", path("plain.pct")});
  EXPECT_NE(read("plain.pct"), bytes);
}

TEST_F(FontFiles, BdfFailuresSayWhyAndLeaveNothing) {
  struct Case {
    QStringList arguments;
    int exitCode;
    const char* says;
  };
  const Case cases[] = {
      {{"font"}, 2, "give OUT.png, --bdf OUT.bdf or both"},
      {{"font", "--font", "Nowhere Sans", "--bdf", path("n.bdf")}, 1, "no font of that name"},
      {{"font", "--bdf", path("missing/n.bdf")}, 1, "cannot open the file for writing"},
      {{"font", "--bdf", path("set.pct") + QStringLiteral("/n.bdf")}, 1, "for writing"},
  };
  const QStringList before = files();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.arguments.join(' ').toStdString());
    const PctRun run = runPct(k.arguments);
    EXPECT_EQ(run.exitCode, k.exitCode);
    EXPECT_EQ(run.err.count(u'\n'), 1);
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(k.says))) << run.err.toStdString();
  }
  EXPECT_EQ(files(), before);
}

}  // namespace
}  // namespace clitest
