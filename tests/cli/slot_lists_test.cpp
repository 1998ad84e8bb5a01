// Slot lists and ranges (show, edit, text) and pct copy and pct clear.
#include <functional>

#include "model/picture_transforms.hpp"
#include "model/text_picture.hpp"
#include "pct_fixture.hpp"

namespace clitest {
namespace {

// Each test runs against set.pct, which SetUp writes from set_, and checks the files pct leaves
// against sets built in memory from that same set_.
class SlotLists : public PctTest {
 protected:
  void SetUp() override {
    PctTest::SetUp();
    write("set.pct", fileBytes(set_));
  }
  // The set with `change` applied to each of `named`'s pictures, as the file pct must write.
  QByteArray changed(const std::vector<model::SlotIndex>& named,
                     const std::function<model::LedGrid(const model::LedGrid&)>& change) const {
    // Each new picture is computed from set_, not from `expected`, so a slot listed twice still
    // changes once and the order of `named` does not matter. Slots outside `named` and the option
    // bytes stay as in set_.
    model::ImageSet expected = set_;
    for (const model::SlotIndex slot : named) {
      model::storeSlotGrid(expected, slot, change(model::slotGrid(set_, slot)));
    }
    return fileBytes(expected);
  }
  // Both ends are included, as in the lists pct takes: range(16, 47) gives 32 slots. It is empty
  // when last is below first.
  static std::vector<model::SlotIndex> range(int first, int last) {
    std::vector<model::SlotIndex> named;
    for (int slot = first; slot <= last; ++slot) named.push_back(slot);
    return named;
  }

  // Const, so it stays the reference after a command rewrites set.pct. The clear test relies on
  // both option bytes being 1 here.
  const model::ImageSet set_ = randomSet(11, 1, 1);
};

// The slot numbers `pct show` drew, in its order.
std::vector<model::SlotIndex> shownSlots(const QString& out) {
  // Blocks are split at blank lines, and the slot number is what stands before the first double
  // space of a block. Text there that is not a number converts to 0.
  std::vector<model::SlotIndex> shown;
  for (const QString& block : out.split(QStringLiteral("\n\n"))) {
    shown.push_back(block.section(QStringLiteral("  "), 0, 0).toInt());
  }
  return shown;
}

TEST_F(SlotLists, ShowDrawsTheNamedSlotsInTheirOrderEachOnce) {
  // Takes `a` by value, so the extended copy can be returned without touching the argument.
  auto concat = [](std::vector<model::SlotIndex> a, const std::vector<model::SlotIndex>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    QString given;
    std::vector<model::SlotIndex> expected;
  };
  // A repeated slot keeps the place of its first mention: "3,1-3,3" draws 3, then 1 and 2 from the
  // range, and nothing more for the last 3.
  const Case cases[] = {
      {"0-7,USB", concat(range(0, 7), {8})},
      {"16-47,58", concat(range(16, 47), {58})},
      {"65", {65}},
      {"64-65", {64, 65}},
      {"5-5", {5}},
      // Captions with "-" are slots, alone and in a list, not ranges.
      {"S/PDIF-1", {9}},
      {"16 бит - 44.1 кГц", {17}},
      {"0 бит   - 44.1 кГц,S/PDIF-6 не подключен,0-1", {16, 6, 0, 1}},
      {"3,1-3,3", {3, 1, 2}},
      {" 0 - 2 , 65", {0, 1, 2, 65}},
      {"07,08", {7, 8}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.given.toStdString());
    const PctRun run = succeed({"show", path("set.pct"), "--", k.given});
    EXPECT_EQ(shownSlots(run.out), k.expected) << run.out.toStdString();
  }
  // Each picture under its own heading.
  const PctRun two = succeed({"show", path("set.pct"), "9,0"});
  // Each single output ends its last line with a newline, so the '\n' added between them makes the
  // blank line that shownSlots splits on. Asking for 9 before 0 shows that the order is not
  // sorted.
  EXPECT_EQ(two.out, succeed({"show", path("set.pct"), "9"}).out + '\n' +
                         succeed({"show", path("set.pct"), "0"}).out);
}

// Every command that takes slots refuses a bad list the same way, before it reads or
// writes anything.
TEST_F(SlotLists, BadListsAreUsageErrorsThatWriteNothing) {
  struct Case {
    QString given;
    QString says;
  };
  // `says` is only a fragment of the message. For a range past the end it names the offending slot
  // and quotes the item, as with 70 in "60-70".
  const Case cases[] = {
      {"", "no slot given"},
      {" ", "no slot given"},
      {"0-7,", "\"0-7,\" has an empty item"},
      {",", "has an empty item"},
      {"1,,2", "has an empty item"},
      {"66", "slot 66 is past the last slot, 65"},
      {"60-70", "slot 70 is past the last slot, 65 (in \"60-70\")"},
      {"3,99999999999", "slot 99999999999 is past the last slot"},
      {"7-0", "the range \"7-0\" runs backwards; write it as \"0-7\""},
      {"5-", "the range \"5-\" lacks its last slot"},
      {"-", "lacks its first and last slots"},
      {"USBx", "no slot \"USBx\""},
      {"usb", "no slot \"usb\""},
      {"USB-S/PDIF-2", "no slot \"USB-S/PDIF-2\""},
      {"1-2-3", "no slot \"1-2-3\""},
      {"+3", "no slot \"+3\""},
  };
  const QString out = path("out.pct");
  for (const Case& k : cases) {
    // The bad list stands in each position that takes slots, for copy as FROM, as the first target
    // and as a later one. The "--" ends the options, so "-" reaches the list parser as an
    // argument.
    const QList<QStringList> commands = {
        {"show", path("set.pct"), "--", k.given},
        {"edit", path("set.pct"), "--invert", "-o", out, "--", k.given},
        {"text", path("set.pct"), "-o", out, "--", k.given, "X"},
        {"clear", path("set.pct"), "-o", out, "--", k.given},
        {"copy", path("set.pct"), "-o", out, "--", "0", k.given},
        {"copy", path("set.pct"), "-o", out, "--", "0", "1", k.given},
        {"copy", path("set.pct"), "-o", out, "--", k.given, "1"},
    };
    for (const QStringList& command : commands) {
      SCOPED_TRACE(command.join(' ').toStdString());
      const PctRun run = runPct(command);
      // 2 is the exit code for usage errors; a failed read or write gives 1.
      EXPECT_EQ(run.exitCode, 2);
      EXPECT_TRUE(run.out.isEmpty());
      EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
      EXPECT_TRUE(run.err.startsWith("pct " + command[0] + ": ")) << run.err.toStdString();
      EXPECT_TRUE(run.err.contains(k.says)) << run.err.toStdString();
    }
  }
  // Checked once after all the commands: a single out.pct or leftover temporary file from any of
  // them would show here.
  EXPECT_EQ(files(), QStringList{"set.pct"});
  EXPECT_EQ(read("set.pct"), fileBytes(set_));
}

TEST_F(SlotLists, EditAndTextChangeExactlyTheNamedSlots) {
  std::vector<model::SlotIndex> named = range(16, 47);
  named.push_back(58);
  succeed({"edit", path("set.pct"), "16-47,58", "--invert", "-o", path("out.pct")});
  EXPECT_EQ(read("out.pct"), changed(named, model::inverted));

  // A slot named twice is shifted once; in place, one write.
  succeed({"edit", path("set.pct"), "2,0-3,USB", "--shift", "up"});
  // 2 is named alone and again within 0-3, and USB is slot 8, which leaves five slots to shift.
  EXPECT_EQ(read("set.pct"), changed({0, 1, 2, 3, 8}, [](const model::LedGrid& grid) {
              return model::shifted(grid, model::ShiftDirection::kUp);
            }));
  EXPECT_EQ(files(), (QStringList{"out.pct", "set.pct"}));

  // The edit above rewrote set.pct in place. It is put back because changed() builds its
  // expectation from set_.
  write("set.pct", fileBytes(set_));
  succeed({"text", path("set.pct"), "0-7,S/PDIF-1", "ВЫКЛ"});
  // The text is drawn on a dark grid, and the lambda below ignores the old picture: text replaces
  // what the slot held and does not draw over it.
  model::LedGrid off{};
  model::drawText(off, "ВЫКЛ", model::TextAlign::kCentre);
  std::vector<model::SlotIndex> inputs = range(0, 7);
  inputs.push_back(9);
  EXPECT_EQ(read("set.pct"), changed(inputs, [&](const model::LedGrid&) { return off; }));
}

TEST_F(SlotLists, CopyPutsOnePictureIntoEveryTarget) {
  const model::LedGrid source = model::slotGrid(set_, 20);
  const auto toSource = [&](const model::LedGrid&) { return source; };
  // The source inside its own target range keeps its picture; lists in several arguments.
  succeed({"copy", path("set.pct"), "20", "18-22", "40,USB", "-o", path("out.pct")});
  // 18-22 includes the source, 20, whose picture is replaced by itself. The targets from the
  // separate arguments add up to seven slots.
  std::vector<model::SlotIndex> targets = range(18, 22);
  targets.insert(targets.end(), {40, 8});
  EXPECT_EQ(read("out.pct"), changed(targets, toSource));

  // By caption, in place.
  succeed({"copy", path("set.pct"), "16 бит - 44.1 кГц", "S/PDIF-1"});
  // The first copy went to out.pct, so set.pct still held set_ when slot 17 was copied into slot
  // 9.
  EXPECT_EQ(read("set.pct"),
            changed({9}, [&](const model::LedGrid&) { return model::slotGrid(set_, 17); }));

  // "0-1" is a valid list but names two slots, so it is refused as FROM though it would do as a
  // target.
  const PctRun list = runPct({"copy", path("set.pct"), "0-1", "5"});
  EXPECT_EQ(list.exitCode, 2);
  EXPECT_TRUE(list.err.contains("FROM is one slot")) << list.err.toStdString();
  const PctRun none = runPct({"copy", path("set.pct"), "0"});
  EXPECT_EQ(none.exitCode, 2);
  EXPECT_TRUE(none.err.contains("too few arguments")) << none.err.toStdString();
}

TEST_F(SlotLists, ClearDarkensTheNamedSlotsAndKeepsTheOptions) {
  succeed({"clear", path("set.pct"), "0-7,USB,65", "-o", path("out.pct")});
  // 0-7 and USB, slot 8, are adjacent and make one range.
  std::vector<model::SlotIndex> named = range(0, 8);
  named.push_back(65);
  EXPECT_EQ(read("out.pct"),
            changed(named, [](const model::LedGrid&) { return model::LedGrid{}; }));
  EXPECT_EQ(read("set.pct"), fileBytes(set_));

  succeed({"clear", path("set.pct"), "0-65"});
  // 0-65 names every slot, so all that remains of set_ is its two option bytes, both 1.
  model::ImageSet dark{};
  dark[model::kRateDisplayModeOffset] = 1;
  dark[model::kIdleDisplayModeOffset] = 1;
  EXPECT_EQ(read("set.pct"), fileBytes(dark));
}

}  // namespace
}  // namespace clitest
