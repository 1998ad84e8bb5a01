/*
 * Runs pct as a child process and makes the sets, sheets and files that the tests hand to it. A
 * set is built in memory with 0 or 1 for each LED, and fileBytes turns it into the disk form
 * before write stores it in the test's own folder. After pct has run, read fetches what it wrote.
 * sheetOf and setOf convert between sets and pixels without pct, which gives the tests a result to
 * compare with.
 */
#include "pct_fixture.hpp"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <random>

namespace clitest {

PctRun runPct(const QStringList& arguments) { return runProgram(QStringLiteral(PCT_EXE), arguments); }

// On a time-out the exit code stays -1, and the destructor of QProcess kills the child.
PctRun runProgram(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  const bool finished = process.waitForFinished(60'000);
  EXPECT_TRUE(finished) << "pct " << arguments.join(' ').toStdString();
  PctRun run;
  if (finished && process.exitStatus() == QProcess::NormalExit) run.exitCode = process.exitCode();
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

// Takes the raw generator output modulo 3 because the standard fixes the sequence of mt19937 but
// not that of its distributions; a seed thus gives the same set with every library.
model::ImageSet randomSet(unsigned seed, std::uint8_t rateMode, std::uint8_t idleMode) {
  std::mt19937 random(seed);
  model::ImageSet set{};
  for (std::size_t i = 0; i < model::kRateDisplayModeOffset; ++i) set[i] = random() % 3 == 0;
  set[model::kRateDisplayModeOffset] = rateMode;
  set[model::kIdleDisplayModeOffset] = idleMode;
  return set;
}

QByteArray fileBytes(const model::ImageSet& set) {
  const model::ImageSet disk = model::encodeForDisk(set);
  return QByteArray(reinterpret_cast<const char*>(disk.data()),
                    static_cast<qsizetype>(disk.size()));
}

void light(model::ImageSet& set, model::SlotIndex slot, model::LedNumber led) {
  // The bytes of a slot are not in LED order, so the number goes through PanelByteOrder first.
  // Neither index is checked.
  set[model::slotOffset(slot) + model::PanelByteOrder[led]] = 1;
}

void putSlot(model::ImageSet& set, model::SlotIndex slot, const model::LedGrid& leds) {
  for (model::LedNumber n = 0; n < model::kLedCount; ++n) {
    set[model::slotOffset(slot) + model::PanelByteOrder[n]] = leds[n] ? 1 : 0;
  }
}

bmptest::Image sheetOf(const model::ImageSet& set) {
  bmptest::Image sheet(model::kColumns, model::kRows * model::kSlotCount);
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    for (model::LedNumber n = 0; n < model::kLedCount; ++n) {
      if (set[model::slotOffset(slot) + model::PanelByteOrder[n]] != 0) {
        // Slot 2, row 3 lands on pixel row 8 * 2 + 3 = 19.
        sheet.at(model::columnOf(n), model::kRows * slot + model::rowOf(n)) = bmptest::kBlack;
      }
    }
  }
  return sheet;
}

// The option bytes stay 0, since a sheet has no place for them.
model::ImageSet setOf(const bmptest::Image& sheet) {
  model::ImageSet set{};
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    putSlot(set, slot, bmptest::expectedLeds(sheet, model::kRows * slot));
  }
  return set;
}

// `colours` must not be empty, as its size is the divisor. A colour listed twice comes up twice as
// often.
bmptest::Image randomImage(int width, int height, const std::vector<bmp::Rgb>& colours,
                           unsigned seed) {
  std::mt19937 random(seed);
  bmptest::Image image(width, height);
  for (bmp::Rgb& pixel : image.pixels) pixel = colours[random() % colours.size()];
  return image;
}

QByteArray PctTest::nativePath(const QByteArray& name) const {
  return QFile::encodeName(dir_.path()) + '/' + name;
}

// The file is closed on return, so a pct started afterwards sees all the bytes.
void PctTest::write(const QString& name, const QByteArray& bytes) const {
  QFile file(path(name));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

void PctTest::write(const QString& name, const std::vector<std::uint8_t>& bytes) const {
  write(name, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                         static_cast<qsizetype>(bytes.size())));
}

QByteArray PctTest::read(const QString& name) const {
  QFile file(path(name));
  if (!file.open(QIODevice::ReadOnly)) {
    // An ASSERT can't be used in a function that returns a value.
    ADD_FAILURE() << "cannot read " << name.toStdString();
    return {};
  }
  return file.readAll();
}

QStringList PctTest::files() const {
  // Hidden files are included so that a leftover temporary file can't go unseen.
  return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

PctRun PctTest::succeed(const QStringList& arguments) const {
  PctRun run = runPct(arguments);
  EXPECT_EQ(run.exitCode, 0) << "pct " << arguments.join(' ').toStdString() << "\n"
                             << run.err.toStdString();
  return run;
}

}  // namespace clitest
