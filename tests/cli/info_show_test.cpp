// pct info and pct show: a set read without a window.
#include "model/slot_catalogue.hpp"
#include "pct_fixture.hpp"

namespace clitest {
namespace {

// Has no members of its own; it gives these tests their suite name and takes the temporary folder
// and the pct runner from PctTest.
class Info : public PctTest {};

TEST_F(Info, PrintsOptionEntriesAndEachSlotsLitLeds) {
  model::ImageSet set{};
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    // The numbers 0, 5, 10 and so on are distinct, and the highest, 64 * 5 = 320 in slot 65, is
    // still below the 352 LEDs of a slot. Slot 0 stays dark, so a count of zero is covered too.
    for (model::LedNumber n = 0; n < slot; ++n) light(set, slot, n * 5);  // `slot` LEDs lit
  }
  set[model::kRateDisplayModeOffset] = 1;
  write("set.pct", fileBytes(set));

  const PctRun run = succeed({"info", path("set.pct")});
  EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  const QStringList lines = run.out.split('\n');
  // Four lines come before the slots, then one per slot, and the last 1 is the empty string that
  // split leaves after the final newline: 4 + 66 + 1 = 71.
  ASSERT_EQ(lines.size(), 4 + model::kSlotCount + 1) << run.out.toStdString();
  EXPECT_EQ(lines[0], "RateDisplayMode  1 rate   Отображать только частоту. Например:  44,1кГц");
  EXPECT_EQ(lines[1],
            "IdleDisplayMode  0 depth  При нулевом потоке отображать битность. Например: 0-44,1");
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    // The slot's number and its lit count are equal here, so `slot` fills both columns, padded to
    // four and three places. Slot 17 starts with two spaces, 17, five spaces, 17.
    EXPECT_EQ(lines[4 + slot], QStringLiteral("%1  %2  %3")
                                   .arg(slot, 4)
                                   .arg(slot, 3)
                                   .arg(QString::fromStdString(model::slotCaptions()[slot])));
  }
}

// The editor's open refuses these sizes too; the reason names the file and the size.
TEST_F(Info, WrongSizeFailsWithOneLine) {
  // An empty file, a short one, and one byte either side of the 23234 that a set takes: 66 slots
  // of 352 bytes and two option bytes.
  for (const int size : {0, 100, 23233, 23235}) {
    SCOPED_TRACE(size);
    write("set.pct", QByteArray(size, '\0'));
    const PctRun run = runPct({"info", path("set.pct")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith("pct info: " + path("set.pct") + ": ")) << run.err.toStdString();
    // None of the sizes tried is 23234, so finding it shows that the message gives the size a set
    // must have.
    EXPECT_TRUE(run.err.contains("23234")) << run.err.toStdString();
  }
}

// Such bytes are read as set, as the editor reads them, and named by offset.
TEST_F(Info, WarnsOfBytesOtherThan00AndFF) {
  QByteArray bytes = fileBytes({});
  bytes[100] = 0x01;
  // The last byte of the file, which holds IdleDisplayMode; the 100 above falls in slot 0 because
  // it is below 352.
  bytes[23233] = 0x7F;
  write("odd.pct", bytes);
  const PctRun run = succeed({"info", path("odd.pct")});
  const QStringList warnings = run.err.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(warnings.size(), 2) << run.err.toStdString();
  EXPECT_TRUE(warnings[0].contains("0x01 at offset 100 (slot 0)")) << warnings[0].toStdString();
  EXPECT_TRUE(warnings[1].contains("0x7f at offset 23233 (IdleDisplayMode)"))
      << warnings[1].toStdString();
  EXPECT_TRUE(run.out.contains("IdleDisplayMode  1 input")) << run.out.toStdString();
  // The leading newline ties the match to the start of a line. The single odd byte must count as
  // one lit LED in a slot that is otherwise dark.
  EXPECT_TRUE(run.out.contains("\n   0    1  USB не подключен\n")) << run.out.toStdString();

  // A file full of them is summed up rather than listed.
  write("odd.pct", QByteArray(23234, '\x01'));
  const PctRun many = succeed({"info", path("odd.pct")});
  const QStringList lines = many.err.split('\n', Qt::SkipEmptyParts);
  // Ten warnings are listed and the eleventh line sums up the rest: 23234 - 10 = 23224.
  ASSERT_EQ(lines.size(), 11);
  EXPECT_TRUE(lines.last().contains("23224 more")) << lines.last().toStdString();
}

class Show : public PctTest {};

TEST_F(Show, DrawsASlotTopRowFirstByNumberOrCaption) {
  model::ImageSet set{};
  // LED numbers run along the columns, eight to each: 0 and 7 are the ends of the first column,
  // 344 = 43 * 8 and 351 those of the last.
  for (const model::LedNumber led : {7, 0, 351, 344}) light(set, 17, led);  // the corners
  write("set.pct", fileBytes(set));
  const QString dark(44, '.');
  const QString corners = '#' + QString(42, '.') + '#';
  // A line with number and caption, then eight rows of 44 characters, `#` for lit and `.` for
  // dark. Only the first and last rows have lit ends.
  const QString expected =
      "17  16 бит - 44.1 кГц\n" + corners + '\n' + (dark + '\n').repeated(6) + corners + '\n';
  EXPECT_EQ(succeed({"show", path("set.pct"), "17"}).out, expected);
  EXPECT_EQ(succeed({"show", path("set.pct"), "16 бит - 44.1 кГц"}).out, expected);
}

TEST_F(Show, WithoutSlotDrawsAllInOrder) {
  write("set.pct", fileBytes(randomSet(4)));
  // An empty line parts one slot from the next. The count below also fails if the output ends in
  // an empty line, since split would then give one block more.
  const QStringList blocks = succeed({"show", path("set.pct")}).out.split("\n\n");
  ASSERT_EQ(blocks.size(), model::kSlotCount);
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    EXPECT_TRUE(
        blocks[slot].startsWith(QStringLiteral("%1  %2\n")
                                    .arg(slot)
                                    .arg(QString::fromStdString(model::slotCaptions()[slot]))));
  }
}

}  // namespace
}  // namespace clitest
