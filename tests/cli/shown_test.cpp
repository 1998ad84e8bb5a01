// pct shown: the slot the device shows, under the set's own display options.
#include "model/slot_catalogue.hpp"
#include "pct_fixture.hpp"

namespace clitest {
namespace {

// Builds the expected output line from the same catalogue that holds the captions, so the tests
// using it check which slot is chosen, not how its caption is spelled; ExactLineForm pins the
// spelling for one slot.
QString slotLine(model::SlotIndex slot) {
  return QStringLiteral("%1 %2\n").arg(slot).arg(
      QString::fromStdString(model::slotCaptions()[slot]));
}

class Shown : public PctTest {
 protected:
  // Writes set.pct anew with the two option bytes. The parameters are int so that test tables can
  // hold 0xFF; the casts narrow them to the byte the set stores.
  void writeSet(int rateMode, int idleMode) {
    write("set.pct", fileBytes(randomSet(3, static_cast<std::uint8_t>(rateMode),
                                         static_cast<std::uint8_t>(idleMode))));
  }
};

// Runs each state under four option pairs and picks the expected column for each pair. States that
// are neither PCM nor zero streams have the same slot in all three columns, which checks that the
// options leave them alone.
TEST_F(Shown, PrintsTheSlotOfEachStateUnderTheSetsOptions) {
  // The slots worked out by hand for RateDisplayMode 0 and 1 (with IdleDisplayMode 0),
  // and for IdleDisplayMode 1 (with RateDisplayMode 0).
  struct Case {
    QStringList state;
    model::SlotIndex withDepth;
    model::SlotIndex rateAlone;
    model::SlotIndex idleInput;
  };
  // Slots 16 to 47 hold four per rate: zero stream, 16, 24, 32 bits. 96 kHz is the fourth rate, so
  // its group starts at 16 + 3 * 4 = 28 and 24 bits gives 30; by rate alone it is 58 + 3 = 61. A
  // zero stream shown as its input gives 8 + input, so S/PDIF-2, input 2, gives 10.
  const Case cases[] = {
      {{"--input", "USB", "--disconnected"}, 0, 0, 0},
      {{"--input", "AUX I2S", "--disconnected"}, 7, 7, 7},
      {{"--input", "3", "--selected"}, 11, 11, 11},
      {{"--input", "S/PDIF-1", "--selected"}, 9, 9, 9},
      {{"--input", "0", "--pcm", "24/96.0"}, 30, 61, 30},
      {{"--input", "0", "--pcm", "24/96"}, 30, 61, 30},
      {{"--input", "0", "--pcm", "16/44,1"}, 17, 58, 17},
      {{"--input", "0", "--pcm", "16/44.1"}, 17, 58, 17},
      {{"--input", "7", "--pcm", "32/384.0"}, 47, 65, 47},
      {{"--input", "0", "--pcm", "32/352,8"}, 43, 64, 43},
      {{"--input", "S/PDIF-2", "--zero", "96"}, 28, 28, 10},
      {{"--input", "USB", "--zero", "176.4"}, 32, 32, 8},
      {{"--input", "0", "--dsd", "DSD64/44.1"}, 48, 48, 48},
      {{"--input", "0", "--dsd", "DSD128/48"}, 51, 51, 51},
      {{"--input", "0", "--dsd", "DSD512/44,1"}, 54, 54, 54},
      {{"--input", "0", "--dop", "44.1"}, 56, 56, 56},
      {{"--input", "0", "--dop", "48.0"}, 57, 57, 57},
      // The grid as the DSD default pictures write it.
      {{"--input", "0", "--dsd", "DSD64/44"}, 48, 48, 48},
      {{"--input", "0", "--dsd", "DSD512/44"}, 54, 54, 54},
      {{"--input", "0", "--dop", "44"}, 56, 56, 56},
      {{"--input", "0", "--dop", "48"}, 57, 57, 57},
  };
  struct Options {
    int rate;
    int idle;
    // A pointer to member names the column of Case that holds the answers for this option pair, so
    // one table serves all runs.
    model::SlotIndex Case::*expected;
  };
  // 0xFF as a file may hold it: any byte but 0 is the second choice.
  for (const Options options :
       {Options{0, 0, &Case::withDepth}, Options{1, 0, &Case::rateAlone},
        Options{0xFF, 0, &Case::rateAlone}, Options{0, 1, &Case::idleInput}}) {
    writeSet(options.rate, options.idle);
    for (const Case& c : cases) {
      SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                       .arg(options.rate)
                       .arg(options.idle)
                       .arg(c.state.join(' '))
                       .toStdString());
      EXPECT_EQ(succeed(QStringList{"shown", path("set.pct")} + c.state).out,
                slotLine(c.*options.expected));
    }
  }
  // Both second choices: a zero stream shows its input, a stream its rate alone.
  writeSet(1, 1);
  // Input 5 gives 8 + 5 = 13; 48 kHz is the second rate, so 58 + 1 = 59.
  EXPECT_EQ(succeed({"shown", path("set.pct"), "--input", "5", "--zero", "48"}).out, slotLine(13));
  EXPECT_EQ(succeed({"shown", path("set.pct"), "--input", "5", "--pcm", "16/48"}).out,
            slotLine(59));
}

// The caption is spelled out here rather than taken from the catalogue, so a changed caption or
// separator fails this test.
TEST_F(Shown, ExactLineForm) {
  writeSet(0, 0);
  EXPECT_EQ(succeed({"shown", path("set.pct"), "--input", "USB", "--pcm", "24/96.0"}).out,
            "30 24 бит - 96.0 кГц\n");
}

TEST_F(Shown, UnusedListsTheSlotsNoStateShows) {
  QString rateAloneSlots;
  for (model::SlotIndex slot = 58; slot <= 65; ++slot) rateAloneSlots += slotLine(slot);
  QString depthSlots;      // 16, 24 and 32 bits
  QString depthZeroSlots;  // a zero stream's
  QString allDepthAndRate;
  // The first slot of each group of four is the zero stream's: 16, 20, 24 and so on up to 44.
  // Appending in ascending order matters, since the output is compared as one string.
  for (model::SlotIndex slot = 16; slot <= 47; ++slot) {
    ((slot - 16) % 4 == 0 ? depthZeroSlots : depthSlots) += slotLine(slot);
    allDepthAndRate += slotLine(slot);
  }
  struct Case {
    int rate;
    int idle;
    QString expected;
  };
  // Each option turns one group of slots idle: rate mode 0 leaves 58 to 65 unused, rate mode 1 the
  // depth slots, and idle mode 1 the zero stream slots. With both at 1, everything from 16 to 47
  // is unused.
  for (const Case& c : {Case{0, 0, rateAloneSlots}, Case{0, 1, depthZeroSlots + rateAloneSlots},
                        Case{1, 0, depthSlots}, Case{1, 1, allDepthAndRate}}) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.rate).arg(c.idle).toStdString());
    writeSet(c.rate, c.idle);
    EXPECT_EQ(succeed({"shown", path("set.pct"), "--unused"}).out, c.expected);
  }
}

// The set file is valid, so each failure comes from the arguments alone: exit code 2, nothing on
// standard output, and a message that names the subcommand.
TEST_F(Shown, UsageErrors) {
  writeSet(0, 0);
  // Exactly one state must go with an input, and --unused takes neither. Input names match
  // exactly, case and spaces included, and numbers stop at 7. A rate may be written 96 or 96.0 but
  // not 96.00, and DSD and DoP accept only the 44.1 and 48 grids.
  const QStringList cases[] = {
      {},
      {"--input", "0"},
      {"--pcm", "24/96"},
      {"--input", "0", "--selected", "--disconnected"},
      {"--input", "0", "--pcm", "24/96", "--zero", "96"},
      {"--unused", "--input", "0"},
      {"--unused", "--selected"},
      {"--input", "8", "--selected"},
      {"--input", "-1", "--selected"},
      {"--input", "usb", "--selected"},
      {"--input", "USB ", "--selected"},
      {"--input", "0", "--pcm", "24/95"},
      {"--input", "0", "--pcm", "24-96"},
      {"--input", "0", "--pcm", "0/96"},
      {"--input", "0", "--pcm", "8/96"},
      {"--input", "0", "--pcm", "24/96/1"},
      {"--input", "0", "--pcm", "24/96 кГц"},
      {"--input", "0", "--pcm", "24/96.00"},
      {"--input", "0", "--pcm", "24"},
      {"--input", "0", "--zero", "96kHz"},
      {"--input", "0", "--zero", "44,10"},
      {"--input", "0", "--dsd", "DSD32/44.1"},
      {"--input", "0", "--dsd", "DSD64/96"},
      {"--input", "0", "--dsd", "DSD64"},
      {"--input", "0", "--dop", "88.2"},
      {"--input", "0", "--dop", "DoP64"},
  };
  for (const QStringList& arguments : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const PctRun run = runPct(QStringList{"shown", path("set.pct")} + arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_TRUE(run.err.startsWith("pct shown: ")) << run.err.toStdString();
  }
}

}  // namespace
}  // namespace clitest
