// What every command shares: help, usage errors, failed writes, untouched outputs.
#include <QImage>
#include <QRegularExpression>

#include "model/display_options.hpp"
#include "model/slot_catalogue.hpp"
#include "model/text_picture.hpp"
#include "pct_fixture.hpp"

namespace clitest {
namespace {

const QStringList kCommands = {"info",   "show", "export", "import", "set-slot",
                               "render", "edit", "new",    "text",   "font"};

class CommandLine : public PctTest {
 protected:
  // The sheet is 44 by 528 because it stacks one 8-row picture for each of the 66 slots: 66 * 8 =
  // 528. The seed 11 matters to tests that build the expected set again with randomSet(11) instead
  // of reading set.pct first.
  void SetUp() override {
    PctTest::SetUp();
    write("set.pct", fileBytes(randomSet(11)));
    write("picture.bmp", bmptest::writeBmp(bmptest::Image(44, 8), {}));
    write("sheet.bmp", bmptest::writeBmp(bmptest::Image(44, 528), {}));
  }
};

TEST_F(CommandLine, EveryCommandHasHelp) {
  const PctRun overview = succeed({"--help"});
  for (const QString& command : kCommands) {
    SCOPED_TRACE(command.toStdString());
    // The blanks on both sides make the name match as a whole word: "  font " is not found in a
    // line that begins with "  fonts ".
    EXPECT_TRUE(overview.out.contains("  " + command + " ")) << overview.out.toStdString();
    const PctRun run = succeed({command, "--help"});
    EXPECT_TRUE(run.out.startsWith("Usage: pct " + command + " [options] "))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("\"--\" ends the options")) << run.out.toStdString();
    EXPECT_TRUE(run.err.isEmpty());
  }
}

// Slots and options are named in the help as the editor shows them.
TEST_F(CommandLine, HelpListsCaptionsAndOptionEntriesExactly) {
  for (const QString& command : {QString("show"), QString("set-slot")}) {
    const QString help = succeed({command, "--help"}).out;
    for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
      // The number is padded to two places, so slot 8 is looked for as " 8", two spaces and its
      // caption. The line break at the end makes a caption with anything after it fail.
      const QString line = QStringLiteral("%1  %2\n")
                               .arg(slot, 2)
                               .arg(QString::fromStdString(model::slotCaptions()[slot]));
      EXPECT_TRUE(help.contains(line)) << command.toStdString() << ": " << line.toStdString();
    }
  }
  // Long option texts may be wrapped; compare without line breaks.
  const QString help = succeed({"import", "--help"}).out.simplified();
  for (const auto* entries : {&model::kRateDisplayModeEntries, &model::kIdleDisplayModeEntries}) {
    for (const char* entry : *entries) {
      // simplified() turns each run of white space into one space. Both sides go through it, so an
      // entry that was wrapped in the help still matches.
      EXPECT_TRUE(help.contains(QString::fromUtf8(entry).simplified())) << entry;
    }
  }
}

// Nothing is read or written: the command line alone is wrong.
TEST_F(CommandLine, UsageErrorsExitWith2AndOneLine) {
  const QString out = path("out.pct");
  const QString set = path("set.pct");
  const QString sheet = path("sheet.bmp");
  const QString picture = path("picture.bmp");
  // Several rows name inputs that do not exist, such as sheet.png and sheet.gif. Opening one of
  // them would end with exit code 1, so the expected 2 also proves that the arguments are checked
  // before any file is opened. The thresholds 256 and -1 lie just outside the range 0 to 255 on
  // either side.
  const QList<QStringList> cases = {
      {},
      {"frobnicate"},
      {"info"},
      {"info", set, set},
      {"info", "--verbose", set},
      {"show", set, "66"},
      {"show", set, "-1"},
      {"export", set, path("sheet.jpg")},
      {"import", sheet, out, "--rate-mode", "2"},
      {"import", sheet, out, "--idle-mode", "rate"},
      {"import", path("sheet.png"), out, "--threshold", "256"},
      {"import", path("sheet.png"), out, "--threshold", "-1"},
      {"import", sheet, out, "--threshold", "100"},  // a BMP sheet takes the editor's rule
      {"set-slot", set, "3", picture, "--threshold", "x", "-o", out},
      {"import", path("sheet.gif"), out},
      {"set-slot", set, "0 бит - 44.1 кГц", picture, "-o", out},  // one space, not three
      {"set-slot", set, "usb", picture, "-o", out},
      {"set-slot", set, "8", picture, "-o"},
      {"render", set, path("out.png"), "--scale", "0"},
      {"render", set, path("out.png"), "--scale", "x"},
      {"render", set, path("out.jpg")},
      {"text", set, "8", "-3dB"},  // a text that begins with "-" goes after "--"
      // An option given twice, whatever its kind.
      {"edit", set, "8", "--shift", "left", "--shift", "right", "-o", out},
      {"edit", set, "8", "--flip", "h", "--flip", "v", "-o", out},
      {"edit", set, "8", "--invert", "--invert", "-o", out},
      {"edit", set, "8", "--shift", "left", "--times", "2", "--times", "5", "-o", out},
      {"edit", set, "8", "--invert", "-o", path("a.pct"), "-o", out},
      {"edit", set, "8", "--invert", "-o", path("a.pct"), "--output", out},
      {"text", set, "8", "X", "--align", "left", "--align", "left", "-o", out},
      {"text", set, "8", "X", "--clip", "--clip", "-o", out},
      {"new", out, "--empty", "--empty"},
      {"new", out, "--rate-mode", "0", "--rate-mode", "1"},
      {"import", sheet, out, "--idle-mode", "0", "--idle-mode", "1"},
      {"import", sheet, out, "--base", set, "--base", set},
      {"set-slot", set, "3", picture, "--threshold", "9", "--threshold", "9", "-o", out},
      {"set-slot", set, "3", picture, "--fit", "contain", "--fit", "cover", "-o", out},
      {"set-slot", set, "3", picture, "--invert", "--invert", "-o", out},
      {"set-slot", set, "3", picture, "--fit", "fill", "-o", out},
      {"set-slot", set, "3", picture, "--dither", "random", "-o", out},
      {"set-slot", set, "3", picture, "--dither", "ordered", "--dither", "none", "-o", out},
      {"render", set, path("out.png"), "--scale", "10", "--scale", "20"},
  };
  // One style for pct's own messages and Qt's: lower case, no full stop.
  const QRegularExpression style(R"(^pct [a-z-]+: [a-z"-].*[^.] \(see pct [a-z-]+ --help\)\n$)");
  for (const QStringList& arguments : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const PctRun run = runPct(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    // Kept loose, with no space or colon after "pct", because this check also covers the command
    // lines that name no known command.
    EXPECT_TRUE(run.err.startsWith("pct")) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    // The first three rows, with no argument or just one, are not held to the style pattern. The
    // others must name the command, state the fault and end by pointing to the help.
    if (arguments.size() > 1) {
      EXPECT_TRUE(style.match(run.err).hasMatch()) << run.err.toStdString();
    }
  }
  // Just the three files from SetUp may remain: no row has created out.pct, a.pct or one of the
  // pictures.
  EXPECT_EQ(files(), QStringList({"picture.bmp", "set.pct", "sheet.bmp"}));
}

// Bad input is found before anything is written: an existing output keeps its bytes.
TEST_F(CommandLine, BadInputExitsWith1AndLeavesOutputUntouched) {
  write("garbage.bmp", QByteArray("this is not a bitmap at all"));
  // The length is given because the constructor would otherwise stop at the first zero byte and
  // keep only "BM", 2 bytes instead of 5.
  write("short.bmp", QByteArray("BM\0\0\0", 5));
  write("garbage.png", QByteArray("this is not a png at all"));
  // Far shorter than a set, which takes 23234 bytes.
  write("short.pct", QByteArray(100, '\0'));
  // A valid set, so that set-slot's in-place case fails on the picture alone.
  const QByteArray old = fileBytes(randomSet(13));
  // `output` names the file that must keep its bytes, and `reason` is a part of the error line.
  // Where `reason` is a bare file name, the test asks only that the bad file be named.
  struct Case {
    QStringList arguments;
    QString output;
    QString reason;
  };
  const QList<Case> cases = {
      {{"import", path("garbage.bmp"), path("out.pct")},
       "out.pct",
       "garbage.bmp: not a BMP picture"},
      {{"import", path("short.bmp"), path("out.pct")},
       "out.pct",
       "short.bmp: the BMP file is cut short"},
      {{"import", path("garbage.png"), path("out.pct")}, "out.pct", "garbage.png"},
      {{"import", path("missing.bmp"), path("out.pct")},
       "out.pct",
       "missing.bmp: cannot open the sheet: No such file or directory"},
      {{"import", path("sheet.bmp"), path("out.pct"), "--base", path("short.pct")},
       "out.pct",
       "short.pct"},
      {{"set-slot", path("set.pct"), "3", path("garbage.bmp")},
       "set.pct",
       "garbage.bmp: not a BMP picture"},
      {{"set-slot", path("short.pct"), "3", path("picture.bmp"), "-o", path("out.pct")},
       "out.pct",
       "short.pct"},
      {{"export", path("short.pct"), path("out.png")}, "out.png", "short.pct"},
      {{"render", path("short.pct"), path("out.png")}, "out.png", "short.pct"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    // The output is there before the run, so `before` lists it and the last check notices any
    // extra file left behind. In the in-place row this replaces set.pct itself, with a set that is
    // still valid.
    write(c.output, old);
    const QStringList before = files();
    const PctRun run = runPct(c.arguments);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(c.reason)) << run.err.toStdString();
    // The bytes are compared whatever the extension: even out.png holds the old set here, as
    // content that must survive.
    EXPECT_EQ(read(c.output), old);
    EXPECT_EQ(files(), before);
  }
}

TEST_F(CommandLine, FailedWriteExitsWith1) {
  // The folder is never made, so opening the output fails. Each row adds an extension its command
  // accepts; a wrong one would be a usage error with exit code 2 and would never reach the write.
  const QString nowhere = path("missing-folder/out");
  const QList<QStringList> cases = {
      {"export", path("set.pct"), nowhere + ".png"},
      {"import", path("sheet.bmp"), nowhere + ".pct"},
      {"set-slot", path("set.pct"), "3", path("picture.bmp"), "-o", nowhere + ".pct"},
      {"render", path("set.pct"), nowhere + ".png"},
  };
  for (const QStringList& arguments : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const PctRun run = runPct(arguments);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(nowhere)) << run.err.toStdString();
  }
}

// Options given by value or name win over --base, which wins over 0.
TEST_F(CommandLine, ImportTakesOptionsFromFlagsThenBaseThenZero) {
  // The two ones are the rate and idle options of the base set, so a 0 in the result can be told
  // from a value taken over from it.
  write("base.pct", fileBytes(randomSet(12, 1, 1)));
  struct Case {
    QStringList flags;
    char rate;
    char idle;
  };
  // The rows with "depth" and "0" show that an option given as 0 differs from one not given: with
  // a base of 1, 1, "--rate-mode depth" yields 0, 1, not 1, 1. Names and numbers mean the same
  // values: "rate" and "input" are both 1.
  const QList<Case> cases = {
      {{}, 0, 0},
      {{"--base", path("base.pct")}, 1, 1},
      {{"--base", path("base.pct"), "--rate-mode", "depth"}, 0, 1},
      {{"--base", path("base.pct"), "--idle-mode", "0"}, 1, 0},
      {{"--rate-mode", "rate", "--idle-mode", "input"}, 1, 1},
      {{"--rate-mode", "1"}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags.join(' ').toStdString());
    succeed(QStringList{"import", path("sheet.bmp"), path("out.pct")} + c.flags);
    const QByteArray bytes = read("out.pct");
    // 66 slots of 44 * 8 LEDs take 23232 bytes, and the two options follow at 23232 and 23233. An
    // assertion, since a shorter file would make the indexing below run past its end.
    ASSERT_EQ(bytes.size(), 23234);
    // An option that is on is stored as FF, not as 1.
    EXPECT_EQ(bytes[23232], c.rate ? '\xFF' : '\0');
    EXPECT_EQ(bytes[23233], c.idle ? '\xFF' : '\0');
  }
}

TEST_F(CommandLine, UnknownOptionsNameTheArgumentAndTheWayOut) {
  // The second string is what must follow "pct <command>: ". An option written with "=" is quoted
  // whole, value included.
  const QList<std::pair<QStringList, QString>> cases = {
      {{"text", path("set.pct"), "8", "-3dB"}, "unknown option \"-3dB\""},
      {{"info", "--verbose", path("set.pct")}, "unknown option \"--verbose\""},
      {{"info", "--verbose=2", path("set.pct")}, "unknown option \"--verbose=2\""},
  };
  for (const auto& [arguments, start] : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const PctRun run = runPct(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.startsWith("pct " + arguments[0] + ": " + start)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("put \"--\" before it")) << run.err.toStdString();
  }
  // After "--" it is the text, drawn as any other.
  succeed({"text", path("set.pct"), "8", "-o", path("out.pct"), "--", "-3dB"});
  model::LedGrid dashed{};
  model::drawText(dashed, "-3dB", model::TextAlign::kCentre);
  // The same seed as in SetUp gives the same set, so comparing whole files also shows that the
  // other 65 slots and both options stay. The text is centred because the command gives no
  // --align.
  model::ImageSet expected = randomSet(11);
  model::storeSlotGrid(expected, 8, dashed);
  EXPECT_EQ(read("out.pct"), fileBytes(expected));
}

TEST_F(CommandLine, AnEmptyFileNameIsNamed) {
  const PctRun run = runPct({"new", ""});
  // An empty name is still an argument, so the command line is complete and the failure counts as
  // one of the file, 1 and not 2.
  EXPECT_EQ(run.exitCode, 1);
  // Then why, as each system says it (Windows refuses the name before opening).
  EXPECT_TRUE(run.err.startsWith("pct new: \"\" (an empty file name): cannot "))
      << run.err.toStdString();
  EXPECT_EQ(run.err.count('\n'), 1);
}

}  // namespace
}  // namespace clitest
