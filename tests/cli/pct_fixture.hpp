#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <vector>

#include "model/image_set.hpp"
#include "support/bmp_writer.hpp"
#include "support/led_oracle.hpp"
#include "support/qstring_printer.hpp"

// Running pct and the sets and sheets the tests feed it, made in code.
namespace clitest {

struct PctRun {
  int exitCode = -1;  // -1 when pct crashed or hung
  QString out;
  QString err;
};

PctRun runPct(const QStringList& arguments);
// The same for a copy of pct elsewhere.
PctRun runProgram(const QString& program, const QStringList& arguments);

// How a child pct runs where QProcess cannot take it: arguments as raw bytes, a
// file-size limit (SIGXFSZ left at its default, which kills a program that does not
// ignore it), root dropped.
struct ChildLimits {
  long fileSizeLimit = -1;  // bytes; none when negative
  bool dropRoot = false;    // run as nobody when the tests run as root
};
// Killed after 10 seconds, so a pct that hangs fails the test (exitCode -1) rather than
// stopping the suite.
PctRun runPctBytes(const std::vector<QByteArray>& arguments, const ChildLimits& limits = {});
// The limits that make a child an ordinary user, so that a read-only file stays one to it:
// root dropped on POSIX, nothing to do on Windows.
ChildLimits asOrdinaryUser();

// A reproducible set in memory form: about a third of all LEDs lit.
model::ImageSet randomSet(unsigned seed, std::uint8_t rateMode = 0, std::uint8_t idleMode = 0);
// The file the editor would write for it.
QByteArray fileBytes(const model::ImageSet& set);
void light(model::ImageSet& set, model::SlotIndex slot, model::LedNumber led);
// Replaces the slot's picture with `leds`.
void putSlot(model::ImageSet& set, model::SlotIndex slot, const model::LedGrid& leds);

// The sheet of a set worked out from the layout alone: slot s in rows 8s to 8s + 7.
bmptest::Image sheetOf(const model::ImageSet& set);
// The set a sheet must give: a pixel lights its LED exactly when it is pure black.
model::ImageSet setOf(const bmptest::Image& sheet);
// Pixels drawn evenly from `colours`; the same seed gives the same picture.
bmptest::Image randomImage(int width, int height, const std::vector<bmp::Rgb>& colours,
                           unsigned seed);

class PctTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QString path(const QString& name) const { return dir_.filePath(name); }
  // A name in the folder as the system spells it, for names that are not UTF-8.
  QByteArray nativePath(const QByteArray& name) const;
  // Lets a child that dropped root read and write in the folder.
  void openFolderToAll() const;
  void write(const QString& name, const QByteArray& bytes) const;
  void write(const QString& name, const std::vector<std::uint8_t>& bytes) const;
  QByteArray read(const QString& name) const;
  QStringList files() const;  // the folder's contents, to see that nothing was left

  // Runs pct and expects success, showing its message otherwise.
  PctRun succeed(const QStringList& arguments) const;

 private:
  QTemporaryDir dir_;
};

}  // namespace clitest
