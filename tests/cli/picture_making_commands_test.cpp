// pct edit, new, text and font: the model's picture operations, default set and font.
#include <QFile>
#include <QImage>

#include "cli/contact_sheet.hpp"
#include "model/default_set.hpp"
#include "model/picture_transforms.hpp"
#include "model/text_picture.hpp"
#include "pct_fixture.hpp"

namespace clitest {
namespace {

class PictureCommands : public PctTest {
 protected:
  // The set as read back from a file pct wrote.
  model::ImageSet setIn(const QString& name) const {
    // Any nonzero byte becomes 1, the memory form that slotGrid results are compared in. A file of
    // the wrong size is reported, and the loop bounds keep it from overrunning the set.
    const QByteArray bytes = read(name);
    model::ImageSet set{};
    EXPECT_EQ(bytes.size(), static_cast<qsizetype>(set.size()));
    for (qsizetype i = 0; i < bytes.size() && i < static_cast<qsizetype>(set.size()); ++i)
      set[static_cast<std::size_t>(i)] = bytes[i] != 0;
    return set;
  }
};

TEST_F(PictureCommands, EditChangesOnlyTheNamedSlotAsTheEditorWould) {
  // The rate mode is 1 rather than 0, so an edit that dropped the options would show in the
  // comparison.
  const model::ImageSet set = randomSet(3, 1, 0);
  write("set.pct", fileBytes(set));
  const model::LedGrid before = model::slotGrid(set, 20);
  struct Case {
    QStringList options;
    model::LedGrid expected;
  };
  const model::LedGrid left = model::shifted(before, model::ShiftDirection::kLeft);
  // The expected pictures come from the model's own operations; three nested shifts stand for
  // --times 3.
  const Case cases[] = {
      {{"--shift", "left"}, left},
      {{"--shift", "right", "--times", "3"},
       model::shifted(model::shifted(model::shifted(before, model::ShiftDirection::kRight),
                                     model::ShiftDirection::kRight),
                      model::ShiftDirection::kRight)},
      {{"--flip", "v"}, model::flippedVertically(before)},
      {{"--invert"}, model::inverted(before)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.options.join(' ').toStdString());
    // Writing to out.pct leaves set.pct as it was, so each case starts from the same picture.
    succeed(QStringList{"edit", path("set.pct"), "20", "-o", path("out.pct")} + k.options);
    // Begins with a copy of the whole set and replaces slot 20 only. Comparing complete files then
    // also proves that the other slots and both options are untouched.
    model::ImageSet expected = set;
    model::storeSlotGrid(expected, 20, k.expected);
    EXPECT_EQ(read("out.pct"), fileBytes(expected));
  }
  // In place, and 44 shifts come back to the start.
  succeed({"edit", path("set.pct"), "20", "--shift", "left", "--times", "44"});
  // A column pushed out on one side comes back in on the other, and a picture is 44 columns wide.
  EXPECT_EQ(read("set.pct"), fileBytes(set));

  // In turn: an unknown direction, two operations at once, no operation, --times without a shift,
  // and a count of zero.
  for (const QStringList& wrong : {QStringList{"--shift", "sideways"},
                                   {"--flip", "h", "--invert"},
                                   {},
                                   {"--invert", "--times", "2"},
                                   {"--shift", "up", "--times", "0"}}) {
    SCOPED_TRACE(wrong.join(' ').toStdString());
    const PctRun run = runPct(QStringList{"edit", path("set.pct"), "20"} + wrong);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.count(u'\n'), 1);
  }
  // Without -o these commands would have written to set.pct itself, so this shows that none of
  // them did.
  EXPECT_EQ(read("set.pct"), fileBytes(set));
}

TEST_F(PictureCommands, NewWritesTheDefaultSetOrADarkOne) {
  // Both modes are set to their value 1, as 0 would look the same as an option that was ignored.
  succeed({"new", path("default.pct"), "--rate-mode", "rate", "--idle-mode", "input"});
  const PctRun info = succeed({"info", path("default.pct")});
  EXPECT_TRUE(info.out.contains("RateDisplayMode  1"));
  EXPECT_TRUE(info.out.contains("IdleDisplayMode  1"));
  const model::ImageSet set = setIn("default.pct");
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    EXPECT_EQ(model::slotGrid(set, slot), model::defaultSlotPicture(slot)) << slot;
    // Every line of `pct info` shows a lit picture.
    EXPECT_FALSE(info.out.contains(QStringLiteral("%1    0  ").arg(slot, 4))) << slot;
  }

  succeed({"new", path("empty.pct"), "--empty"});
  // Also checks that both option bytes are 0 when no mode is given.
  EXPECT_EQ(read("empty.pct"), fileBytes(model::ImageSet{}));
}

TEST_F(PictureCommands, TextFillsOneSlotAndRefusesWhatDoesNotFit) {
  const model::ImageSet set = randomSet(5);
  write("set.pct", fileBytes(set));
  // The first USB is a caption that picks the slot, number 8, and the second is the text to draw.
  succeed({"text", path("set.pct"), "USB", "USB", "--align", "left", "-o", path("out.pct")});
  model::LedGrid usb{};
  model::drawText(usb, "USB", model::TextAlign::kLeft);
  model::ImageSet expected = set;
  model::storeSlotGrid(expected, 8, usb);
  EXPECT_EQ(read("out.pct"), fileBytes(expected));

  const QString wide = QStringLiteral("ШИРОКИЙ ТЕКСТ");
  const PctRun refused = runPct({"text", path("set.pct"), "3", wide});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.err.count(u'\n'), 1);
  // How many columns the text is too wide by; the message must give this very number so that the
  // user knows how much to cut.
  const int over = model::textWidth(wide.toStdString()) - model::kColumns;
  // If a change to the font made the text fit, the refusal would no longer be tested, so stop
  // here.
  ASSERT_GT(over, 0);
  EXPECT_TRUE(refused.err.contains(QStringLiteral("%1 more").arg(over)))
      << refused.err.toStdString();
  EXPECT_EQ(read("set.pct"), fileBytes(set));

  // The same text is accepted with --clip. No --align is given, so the result must match the
  // centred drawing, cut at the edges of the picture.
  succeed({"text", path("set.pct"), "3", wide, "--clip"});
  model::LedGrid clipped{};
  model::drawText(clipped, wide.toStdString(), model::TextAlign::kCentre);
  EXPECT_EQ(model::slotGrid(setIn("set.pct"), 3), clipped);
}

// A byte that is not UTF-8 reaches the font as the box that --help promises, not as "?".
TEST_F(PictureCommands, TextDrawsBytesThatAreNotUtf8AsTheBox) {
  const model::ImageSet set = randomSet(6);
  write("set.pct", fileBytes(set));
  // Raw bytes are needed because a QString can't carry a lone 0xFF to the child. The letter after
  // the escape must not be a hex digit, or the compiler would read it as part of the escape; z is
  // not one.
  const PctRun run = runPctBytes({"text", QFile::encodeName(path("set.pct")), "8", "A\xFFz", "-o",
                                  QFile::encodeName(path("out.pct"))});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  model::LedGrid boxed{};
  // Any character without a glyph gives the box, so € stands in for the byte that can't be
  // decoded.
  model::drawText(boxed, "A\xE2\x82\xACz", model::TextAlign::kCentre);  // "A€z": no glyph for €
  EXPECT_EQ(model::slotGrid(setIn("out.pct"), 8), boxed);
}

// Every command that reads a set says what `pct info` says of bytes the editor would not
// have written, once, and goes on.
TEST_F(PictureCommands, EveryReaderWarnsOfForeignBytesAsInfoDoes) {
  QByteArray junk = fileBytes(randomSet(8));
  // One odd byte is in slot 0 and the other, at 23232, is the rate mode, so the warnings cover
  // both an LED and an option. 129 needs the cast because it exceeds what a signed char holds.
  junk[0] = 66;
  junk[23232] = static_cast<char>(129);
  write("junk.pct", junk);
  write("picture.bmp", bmptest::writeBmp(bmptest::Image(44, 8), {}));
  // A whole sheet has the 66 slots one below another: 66 * 8 = 528 rows.
  write("sheet.bmp", bmptest::writeBmp(bmptest::Image(44, 528), {}));
  const PctRun info = succeed({"info", path("junk.pct")});
  const QStringList warnings = info.err.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(warnings.size(), 2) << info.err.toStdString();
  const QString junkPath = path("junk.pct");
  const QString out = path("out.pct");
  // Commands that write a set send it to out.pct, so junk.pct keeps its odd bytes for the next
  // one. For import, the odd bytes come in through --base.
  const QList<QStringList> readers = {
      {"show", junkPath, "0"},
      {"export", junkPath, path("sheet.png")},
      {"render", junkPath, path("render.png"), "--scale", "10"},
      {"edit", junkPath, "8", "--invert", "-o", out},
      {"text", junkPath, "8", "X", "-o", out},
      {"set-slot", junkPath, "8", path("picture.bmp"), "-o", out},
      {"import", path("sheet.bmp"), out, "--base", junkPath},
  };
  for (const QStringList& command : readers) {
    SCOPED_TRACE(command.join(' ').toStdString());
    const PctRun run = succeed(command);
    QStringList expected = warnings;
    // Only the command's name at the start may differ, for example "pct show: " for "pct info: ";
    // the rest must match word for word.
    expected.replaceInStrings("pct info: ", "pct " + command[0] + ": ");
    // Comparing the complete list also catches a warning given twice.
    EXPECT_EQ(run.err.split('\n', Qt::SkipEmptyParts), expected);
  }
}

TEST_F(PictureCommands, FontDrawsAPicture) {
  succeed({"font", path("font.png")});
  QImage image(path("font.png"));
  EXPECT_FALSE(image.isNull());
  // Full rows of panels, more than one of them.
  const QSize row = cli::ContactSheetLayout(cli::kDefaultScalePercent, cli::kContactColumns).size();
  EXPECT_EQ(image.width(), row.width());
  EXPECT_GT(image.height(), row.height());
}

}  // namespace
}  // namespace clitest
