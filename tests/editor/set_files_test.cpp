/*
 * Drives saving, opening and bitmap import of an image set against real files, and checks the
 * returned result, the exact bytes and the store left behind. Most tests go through a fixture with
 * its own temporary folder and ImageStore: they draw into the store, save it, then compare the
 * file's bytes or read it back into a second store. A refused or failed operation must leave the
 * store as it was, and the old file too. Cases that need a dropped user, a size limit, a mount or
 * a timeout run in a forked child, which reports only true or false.
 */
#include "editor/set_files.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <random>

#include "editor/messages.hpp"
#include "support/bmp_writer.hpp"
#include "support/qstring_printer.hpp"

namespace editor {
namespace {

using pctfile::readImageSetFile;

// What the window shows for each outcome.
QString message(const pctfile::WriteResult& saved) {
  // The result tests true on success, so error() is asked for only when there is one.
  return saved ? kSavedText : fileErrorText(saved.error());
}
// A template because reads carry different values: any read that fails with a FileError is worded
// here, whatever T it would have returned.
template <typename T>
QString message(const model::Result<T, pctfile::FileError>& read) {
  return read ? kReadText : fileErrorText(read.error());
}

using model::ImageSet;
using model::ImageStore;
using model::kImageSetSize;
using model::PanelByteOrder;
using model::slotOffset;

class ImageSetFile : public testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test works with a folder that
  // was never made.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // Tests rely on this blank start: the first one expects a file of nothing but zeros.
    store_.clearAll();
  }

  // fromLatin1 limits the names to Latin-1; the tests pass plain ASCII.
  QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

  // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
  // value. A file that won't open is recorded as a failure and reads as empty.
  static QByteArray readAll(const QString& p) {
    QFile f(p);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << p.toStdString();
    return f.readAll();
  }

  // WriteOnly truncates, so a test can reuse one name for files of different sizes. A fatal
  // failure here leaves only this helper; the calling test runs on.
  static void writeAll(const QString& p, const QByteArray& bytes) {
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }

  // Draws a reproducible pattern into every slot, storing each by switching away.
  void drawPattern(unsigned seed) {
    // The standard fixes the sequence mt19937 gives for a seed, so a given seed draws the same
    // picture on every run and platform.
    std::mt19937 random(seed);
    for (int slot = 0; slot < model::kSlotCount; ++slot) {
      store_.selectSlot(slot);
      for (int i = 0; i < 40; ++i) store_.pressLed(static_cast<int>(random() % model::kLedCount));
    }
    // Leaving the last slot stores it too, and the store ends on slot 0, the slot an opened file
    // also shows, so the two grids can be compared.
    store_.selectSlot(0);
  }

  // Removed with its contents when the fixture is destroyed, which needs the folder to be writable
  // again by then.
  QTemporaryDir dir_;
  ImageStore store_;
};

// Both option indexes are 0 here, so the two option bytes at the end are zero like the LED bytes.
TEST_F(ImageSetFile, SavingAtStartWritesZerosOnly) {
  const pctfile::WriteResult saved = saveImageSet(path("empty.pct"), store_, 0, 0);
  EXPECT_TRUE(saved.ok());
  EXPECT_EQ(message(saved), QStringLiteral("Файл изображений записан."));
  EXPECT_EQ(readAll(path("empty.pct")), QByteArray(kImageSetSize, '\0'));
}

// Builds the expected file by hand: the slot's offset plus the LED's place in panel order gives
// the one byte that is 0xFF. Comparing the whole file also proves that no other byte was touched.
TEST_F(ImageSetFile, AnUnstoredLitLedLandsAtItsExactOffsetAsFF) {
  const int slot = 37;
  const model::LedNumber led = 200;
  store_.selectSlot(slot);
  store_.pressLed(led);  // not stored by a switch: the save stores it
  ASSERT_TRUE(saveImageSet(path("one.pct"), store_, 0, 0).ok());
  QByteArray expected(kImageSetSize, '\0');
  expected[static_cast<qsizetype>(slotOffset(slot) + PanelByteOrder[led])] = char(0xFF);
  EXPECT_EQ(readAll(path("one.pct")), expected);
}

// Index 1 is written as 0xFF and reads back as 1. Index -1 has the low byte 0xFF, so it is written
// as 0xFF as well and comes back as 1, not as -1.
TEST_F(ImageSetFile, OptionIndexesAreWrittenAsTheirLowByteEncoded) {
  struct Case {
    int rate, idle;
    char rateByte, idleByte;
    int rateBack, idleBack;
  };
  for (const Case& k : {Case{0, 1, 0, char(0xFF), 0, 1}, Case{-1, 0, char(0xFF), 0, 1, 0}}) {
    ASSERT_TRUE(saveImageSet(path("opts.pct"), store_, k.rate, k.idle).ok());
    const QByteArray bytes = readAll(path("opts.pct"));
    // The options are the last two bytes of the 23234: rate at 23232, idle at 23233.
    EXPECT_EQ(bytes[23232], k.rateByte);
    EXPECT_EQ(bytes[23233], k.idleByte);
    ImageStore reader;
    const auto read = openImageSet(path("opts.pct"), reader);
    EXPECT_EQ(read->rate, k.rateBack);
    EXPECT_EQ(read->idle, k.idleBack);
  }
}

// Saves, opens into another store and saves again. Equal bytes in both files show that neither the
// reading nor the writing loses or adds anything.
TEST_F(ImageSetFile, RoundTripRestoresTheSetAndResavingIsByteIdentical) {
  drawPattern(7);
  ASSERT_TRUE(saveImageSet(path("a.pct"), store_, 1, 0).ok());
  const QByteArray first = readAll(path("a.pct"));
  ASSERT_EQ(first.size(), kImageSetSize);
  // The fatal assertion stops at the first byte that is neither 0 nor 0xFF, instead of reporting
  // thousands of them.
  for (char b : first) ASSERT_TRUE(b == 0 || b == char(0xFF));

  ImageStore fresh;
  fresh.clearAll();
  // Starts away from slot 0, so that finding slot 0 current afterwards proves that opening moved
  // the selection.
  fresh.selectSlot(12);
  const auto read = openImageSet(path("a.pct"), fresh);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(message(read), QStringLiteral("Файл изображений прочитан."));
  EXPECT_EQ(fresh.imageSet(), store_.imageSet());
  EXPECT_EQ(fresh.grid(), store_.grid());
  EXPECT_EQ(fresh.currentSlot(), 0);

  // The options come back in the read result and are handed to the save again; with 1 and 0 a swap
  // of the two would change the file.
  ASSERT_TRUE(saveImageSet(path("b.pct"), fresh, read->rate, read->idle).ok());
  EXPECT_EQ(readAll(path("b.pct")), first);
}

// Files are written with 0xFF, but 0x01 must do as well: every byte of the file, the two option
// bytes included, is 1 here.
TEST_F(ImageSetFile, AnyNonZeroByteReadsAsLitAndSecondEntry) {
  writeAll(path("ones.pct"), QByteArray(kImageSetSize, '\x01'));
  const auto read = openImageSet(path("ones.pct"), store_);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read->rate, 1);
  EXPECT_EQ(read->idle, 1);
  // In memory a lit LED is 1 and not 0xFF, so the expected set is filled with 1.
  ImageSet all;
  all.fill(1);
  EXPECT_EQ(store_.imageSet(), all);
  for (bool lit : store_.grid()) EXPECT_TRUE(lit);
}

// A read in text mode could drop or translate 0x0D and stop at 0x1A. Each of these bytes is
// non-zero and must arrive at its own position as a lit LED or, at 23233, as the second idle
// entry.
TEST_F(ImageSetFile, CarriageReturnAndEndOfFileBytesAreData) {
  QByteArray bytes(kImageSetSize, '\0');
  bytes[10] = '\x0D';
  bytes[12] = char(0xFF);
  bytes[20] = '\x1A';
  bytes[30] = '\x0A';
  bytes[23233] = '\x0D';
  writeAll(path("ctl.pct"), bytes);
  // Reads the file without a store, so the decoded bytes are compared directly, the option byte
  // among them.
  const pctfile::ReadResult read = readImageSetFile(QFile::encodeName(path("ctl.pct")));
  ASSERT_TRUE(read.ok());
  ImageSet expected{};
  expected[10] = expected[12] = expected[20] = expected[30] = expected[23233] = 1;
  EXPECT_EQ(*read, expected);
}

// Everything the window shows or the file keeps, to check that a refused open changed nothing.
void expectSameState(const ImageStore& a, const ImageStore& b) {
  EXPECT_EQ(a.imageSet(), b.imageSet());
  EXPECT_EQ(a.grid(), b.grid());
  EXPECT_EQ(a.currentSlot(), b.currentSlot());
  // A held copy is neither in the set nor in the grid, so it needs a check of its own.
  EXPECT_EQ(a.copyHeld(), b.copyHeld());
}

TEST_F(ImageSetFile, WrongSizedFilesAreRefusedAndNothingChanges) {
  drawPattern(3);
  store_.selectSlot(20);
  store_.pressLed(9);  // an unstored edit that must survive
  // A full copy, taken after the edit: the grid holds LED 9 while slot 20 in the set doesn't yet,
  // and both must stay so.
  const ImageStore before = store_;
  // Covers the empty file, the sizes one below and one above 23234, and sizes far off on both
  // sides.
  for (qsizetype size : {0, 1, 100, 23233, 23235, 100000}) {
    // Filled with 1 and not 0, so that even a partly loaded file would light LEDs and show up in
    // the comparison.
    writeAll(path("bad.pct"), QByteArray(size, '\x01'));
    const auto read = openImageSet(path("bad.pct"), store_);
    EXPECT_FALSE(read.ok());
    EXPECT_TRUE(message(read).contains(QString::number(size))) << message(read).toStdString();
    EXPECT_TRUE(message(read).contains(QStringLiteral("23234"))) << message(read).toStdString();
    expectSameState(store_, before);
  }
}

// The last digit picks the form: 1 takes the first, 2 to 4 the second, the rest the third. Numbers
// ending in 11 to 14 take the third whatever their last digit, hence 111 and 112 beside 101; 23233
// ends in 33, so it takes the second.
TEST(RussianCount, TheNounAgreesWithTheNumber) {
  const std::pair<qint64, const char*> cases[] = {
      {0, "0 байт"},           {1, "1 байт"},     {2, "2 байта"},         {4, "4 байта"},
      {5, "5 байт"},           {11, "11 байт"},   {12, "12 байт"},        {14, "14 байт"},
      {21, "21 байт"},         {22, "22 байта"},  {25, "25 байт"},        {101, "101 байт"},
      {111, "111 байт"},       {112, "112 байт"}, {23233, "23233 байта"}, {23234, "23234 байта"},
      {100000, "100000 байт"},
  };
  for (const auto& [count, text] : cases) {
    EXPECT_EQ(russianCount(count, "байт", "байта", "байт"), QString::fromUtf8(text));
  }
  // The first and third forms of the word for byte are spelled alike, so the cases above can't
  // tell them apart. This noun has three different forms.
  EXPECT_EQ(russianCount(1, "файл", "файла", "файлов"), QStringLiteral("1 файл"));
  EXPECT_EQ(russianCount(7, "файл", "файла", "файлов"), QStringLiteral("7 файлов"));
  // The third value is the size that was found; the required size in the text is worded by the
  // same rule.
  EXPECT_EQ(fileErrorText({pctfile::FileErrorKind::kWrongSize, 0, 23233}),
            QStringLiteral("неверный размер файла изображений: 23233 байта вместо 23234 байта!"));
  EXPECT_EQ(fileErrorText({pctfile::FileErrorKind::kWrongSize, 0, 5}),
            QStringLiteral("неверный размер файла изображений: 5 байт вместо 23234 байта!"));
}

TEST_F(ImageSetFile, UnopenableFilesAreRefusedAndNothingChanges) {
  store_.pressLed(9);
  const ImageStore before = store_;
  // One path names nothing, the other a folder, which exists but can't be read as a set.
  for (const QString& p : {path("missing.pct"), dir_.path()}) {
    const auto read = openImageSet(p, store_);
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(message(read), QStringLiteral("не удаётся открыть файл изображений!"));
    expectSameState(store_, before);
  }
  // Saving doesn't create missing parent folders, and a folder can't be the target itself.
  for (const QString& p : {path("no/such/dir/x.pct"), dir_.path()}) {
    const pctfile::WriteResult saved = saveImageSet(p, store_, 0, 0);
    EXPECT_FALSE(saved.ok());
    EXPECT_EQ(message(saved), QStringLiteral("не удаётся открыть файл для записи!"));
    // Also shows that a refused save doesn't store the grid: LED 9 stays an unstored edit.
    expectSameState(store_, before);
  }
}

// Runs `body` in a child process and expects it to return true there. Faults that
// would spoil this process (a file-size limit, a dropped user) stay in the child.
template <typename Body>
void expectInChild(Body body) {
  // "fast" forks without re-running the test, so the child works on this test's files.
  testing::FLAGS_gtest_death_test_style = "fast";
  // Only the exit status comes back. Assertions that fail inside the body don't reach the parent,
  // so bodies return a bool, and changes they make to the store are lost. _Exit skips destructors
  // and exit handlers, so the child can't remove the temporary folder that the parent still uses.
  EXPECT_EXIT(std::_Exit(body() ? 0 : 1), testing::ExitedWithCode(0), "");
}

// Root ignores write protection: the child drops to an unprivileged user first.
bool dropRoot() {
  if (geteuid() != 0) return true;
  // The group goes first: once the user is dropped, the process no longer has the right to change
  // its group.
  return setgid(65534) == 0 && setuid(65534) == 0;
}

// The folder lets anyone create and rename files, so replacing the target would work. The save
// must still refuse because the file itself is read-only.
TEST_F(ImageSetFile, AWriteProtectedTargetIsReportedBeforeAnythingIsStored) {
  const QString target = path("protected.pct");
  const QByteArray old(kImageSetSize, '\x55');
  writeAll(target, old);
  ASSERT_TRUE(
      QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ExeOwner | QFile::ReadOther |
                                                     QFile::WriteOther | QFile::ExeOther));
  expectInChild([&] {
    if (!dropRoot()) return false;
    store_.pressLed(9);
    // Taken after the press but before the save. An unchanged set together with a lit LED 9 means
    // that the refusal came before the grid was stored.
    const model::ImageSet before = store_.imageSet();
    const pctfile::WriteResult saved = saveImageSet(target, store_, 0, 0);
    return !saved.ok() && message(saved) == QStringLiteral("не удаётся открыть файл для записи!") &&
           store_.imageSet() == before && store_.lit(9);
  });
  EXPECT_EQ(readAll(target), old);
}

// With no write permission on the folder, no temporary file can be made beside the target, so the
// save has to write into the existing file.
TEST_F(ImageSetFile, AWritableTargetInAFolderThatTakesNoNewFileIsStillSaved) {
  const QString target = path("in-place.pct");
  writeAll(target, QByteArray(kImageSetSize, '\x55'));
  const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                   QFile::ReadOther | QFile::WriteOther;
  // The child may run as a user who is neither owner nor group, so the target is opened to others
  // too.
  ASSERT_TRUE(QFile::setPermissions(target, all));
  ASSERT_TRUE(QFile::setPermissions(
      dir_.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
  expectInChild([&] {
    if (!dropRoot()) return false;
    return saveImageSet(target, store_, 0, 0).ok();
  });
  // Gives the folder its write permission back, without which the fixture couldn't delete the
  // files in it.
  QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(readAll(target), QByteArray(kImageSetSize, '\0'));
}

TEST_F(ImageSetFile, AFailedWriteIsReportedAndLeavesTheOldFileIntact) {
  const QString target = path("full.pct");
  const QByteArray old(kImageSetSize, '\x55');
  writeAll(target, old);
  expectInChild([&] {
    // The file-size limit makes the write fail part-way, as a full disk would.
    signal(SIGXFSZ, SIG_IGN);
    // 1000 bytes is far below the 23234 of a set. With SIGXFSZ ignored, a write past the limit
    // fails with EFBIG instead of killing the child.
    const rlimit limit{1000, 1000};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
    const pctfile::WriteResult saved = saveImageSet(target, store_, 0, 0);
    return !saved.ok() && message(saved) == QStringLiteral("не удаётся записать файл изображений!");
  });
  EXPECT_EQ(readAll(target), old);
  // A partly written temporary file left in the folder would appear in this list.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("full.pct")});
}

// Neither a FIFO nor a device holds a set; the open must not wait for a writer that may
// never come, which would freeze the window.
TEST_F(ImageSetFile, AFifoOrADeviceIsRefusedAtOnce) {
  const QString fifo = path("fifo.pct");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  store_.pressLed(9);
  expectInChild([&] {
    // If the open blocks, SIGALRM kills the child. That isn't an exit with status 0, so the test
    // fails.
    alarm(10);  // a regression fails here instead of hanging the suite
    const ImageStore before = store_;
    // Opening a FIFO without a writer would normally block. The two devices do open and never run
    // out of bytes, so they have to be refused for what they are, not for a short read.
    for (const QString& p : {fifo, QStringLiteral("/dev/zero"), QStringLiteral("/dev/urandom")}) {
      const auto read = openImageSet(p, store_);
      if (read || message(read) != QStringLiteral("не удаётся открыть файл изображений!")) {
        return false;
      }
    }
    return store_.imageSet() == before.imageSet() && store_.grid() == before.grid();
  });
}

// Renaming a new file over one name would leave the other name with the old set. Writing in place
// keeps both names on one file.
TEST_F(ImageSetFile, AHardLinkedTargetIsWrittenInPlaceAndKeepsItsLinks) {
  const QString target = path("linked.pct");
  const QString other = path("other-name.pct");
  writeAll(target, QByteArray(kImageSetSize, '\x55'));
  ASSERT_EQ(link(QFile::encodeName(target).constData(), QFile::encodeName(other).constData()), 0);
  struct stat before {};
  ASSERT_EQ(stat(QFile::encodeName(target).constData(), &before), 0);

  drawPattern(11);
  ASSERT_TRUE(saveImageSet(target, store_, 1, 0).ok());
  struct stat after {};
  ASSERT_EQ(stat(QFile::encodeName(target).constData(), &after), 0);
  // The same inode number shows that the file was written into, not replaced.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_nlink, 2u);
  ImageStore reader;
  // Opened by the name that was not the save's target, which gets the new set only if the link
  // survived.
  ASSERT_TRUE(openImageSet(other, reader).ok());
  EXPECT_EQ(reader.imageSet(), store_.imageSet());
  EXPECT_EQ(readAll(other), readAll(target));
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files),
            QStringList({"linked.pct", "other-name.pct"}));
}

// Written in place, a hard-linked set must never be left half new, half old: a size
// limit (as a full disk) is found while the new content is written beside it, before the
// set is touched, and nothing is left behind.
TEST_F(ImageSetFile, AHardLinkedTargetThatCannotBeWrittenStaysWhole) {
  const QString target = path("linked.pct");
  const QByteArray old(kImageSetSize, '\x55');
  writeAll(target, old);
  ASSERT_EQ(link(QFile::encodeName(target).constData(),
                 QFile::encodeName(path("other-name.pct")).constData()),
            0);
  drawPattern(13);
  expectInChild([&] {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1000, 1000};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
    const pctfile::WriteResult saved = saveImageSet(target, store_, 0, 0);
    // EFBIG ties the failure to the size limit, so a save refused for some other reason doesn't
    // pass.
    return !saved && saved.error().systemError == EFBIG &&
           message(saved) == QStringLiteral("не удаётся записать файл изображений!");
  });
  EXPECT_EQ(readAll(target), old);
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files),
            QStringList({"linked.pct", "other-name.pct"}));
}

// Where the folder takes no file beside the set, a write in place that fails part-way
// puts the old bytes back.
TEST_F(ImageSetFile, AFailedWriteInPlaceWithNoRoomBesidePutsTheOldBytesBack) {
  const QString target = path("linked.pct");
  const QByteArray old(kImageSetSize, '\x55');
  writeAll(target, old);
  ASSERT_EQ(link(QFile::encodeName(target).constData(),
                 QFile::encodeName(path("other-name.pct")).constData()),
            0);
  // The dropped user may write the file but, by the permissions set next, can't create one beside
  // it. That leaves writing in place as the only way.
  ASSERT_TRUE(QFile::setPermissions(
      target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
  ASSERT_TRUE(QFile::setPermissions(
      dir_.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
  drawPattern(14);
  expectInChild([&] {
    if (!dropRoot()) return false;
    signal(SIGXFSZ, SIG_IGN);
    // The limit goes by file offset, even inside an existing file: bytes 0 to 999 can be
    // overwritten, the write at 1000 fails. Putting the old bytes back over those first 1000 stays
    // within the limit.
    const rlimit limit{1000, 1000};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
    const pctfile::WriteResult saved = saveImageSet(target, store_, 0, 0);
    return !saved && saved.error().systemError == EFBIG &&
           message(saved) == QStringLiteral("не удаётся записать файл изображений!");
  });
  QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(readAll(target), old);
}

// A small file system of its own, in a mount namespace of a child; false where the system
// allows none (not root, or a container that forbids it).
bool mountSmallFolder(const QString& folder, const char* size) {
  // The order matters: a namespace of its own first, then every mount made private so that nothing
  // spreads to the system's namespace, and only then the tmpfs. The mount goes away with the child
  // that made it.
  return unshare(CLONE_NEWNS) == 0 &&
         mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount("none", QFile::encodeName(folder).constData(), "tmpfs", 0, size) == 0;
}

// Tries the mount in a child that exits at once, so this process never changes its own namespace.
// A child killed by a signal counts as a no.
bool canMountSmallFolder(const QString& folder) {
  const pid_t child = fork();
  if (child == 0) std::_Exit(mountSmallFolder(folder, "size=64k") ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Room for the new set beside a short hard-linked file but not for growing the file
// itself: the file keeps its old bytes, and the window names the copy of the new set.
TEST_F(ImageSetFile, ANewSetThatFitsOnlyBesideIsKeptThereAndNamed) {
  const QString small = path("small");
  ASSERT_TRUE(QDir().mkpath(small));
  if (!canMountSmallFolder(small)) GTEST_SKIP() << "no mount namespace for a small file system";
  drawPattern(15);
  // The reference bytes are saved on the normal file system, before the child fills the small one.
  ASSERT_TRUE(saveImageSet(path("fresh.pct"), store_, 1, 0).ok());
  const QByteArray fresh = readAll(path("fresh.pct"));
  expectInChild([&] {
    if (!mountSmallFolder(small, "size=64k")) return false;
    const QString target = small + QStringLiteral("/t.pct");
    // At 100 bytes the file takes one page; a set of 23234 bytes takes six pages of 4096. Writing
    // the set into it would need five more.
    const QByteArray old(100, '\x55');
    writeAll(target, old);
    if (link(QFile::encodeName(target).constData(),
             QFile::encodeName(small + QStringLiteral("/u.pct")).constData()) != 0) {
      return false;
    }
    // Leaves room for the new set (6 pages) and no more.
    struct statvfs room {};
    if (statvfs(QFile::encodeName(small).constData(), &room) != 0) return false;
    // The filler takes everything but 6 * 4096 = 24576 bytes. The copy beside the target uses up
    // those six pages, so the five needed to grow the target are no longer there and it fails with
    // ENOSPC.
    const off_t spare = static_cast<off_t>(room.f_bavail * room.f_bsize) - 6 * 4096;
    const int filler = open(QFile::encodeName(small + QStringLiteral("/filler")).constData(),
                            O_WRONLY | O_CREAT, 0600);
    // posix_fallocate reserves the pages for real; merely setting the length would leave a hole
    // that takes no space.
    if (filler < 0 || posix_fallocate(filler, 0, spare) != 0) return false;
    close(filler);

    const pctfile::WriteResult saved = saveImageSet(target, store_, 1, 0);
    // The kept copy has the target's name with "new" put before the suffix: t.pct gives t.new.pct.
    const QString kept = small + QStringLiteral("/t.new.pct");
    return !saved && saved.error().kind == pctfile::FileErrorKind::kNewContentKeptAside &&
           saved.error().systemError == ENOSPC &&
           message(saved) == QStringLiteral(
                                 "Не удалось перезаписать файл изображений: в нём "
                                 "осталось прежнее содержимое. Новый набор сохранён "
                                 "в файле «") +
                                 kept + QStringLiteral("».") &&
           readAll(target) == old && readAll(kept) == fresh &&
           QDir(small).entryList(QDir::Files) ==
               QStringList({"filler", "t.new.pct", "t.pct", "u.pct"});
  });
}

// Root saving over another user's set leaves it that user's, with its mode, as an edit
// in place would.
TEST_F(ImageSetFile, AReplacedFileKeepsItsOwnerGroupAndMode) {
  // Skipped rather than failed for other users, since chown to another owner needs root.
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  const QString target = path("theirs.pct");
  writeAll(target, QByteArray(kImageSetSize, '\0'));
  const QByteArray name = QFile::encodeName(target);
  ASSERT_EQ(chown(name.constData(), 65534, 65534), 0);
  ASSERT_EQ(chmod(name.constData(), 0640), 0);
  struct stat before {};
  ASSERT_EQ(stat(name.constData(), &before), 0);

  store_.pressLed(0);
  ASSERT_TRUE(saveImageSet(target, store_, 0, 0).ok());
  struct stat after {};
  ASSERT_EQ(stat(name.constData(), &after), 0);
  // A new inode brings the saving user's ownership by default, so the old owner, group and mode
  // must have been put on it by the save.
  EXPECT_NE(after.st_ino, before.st_ino);  // replaced, not written into
  EXPECT_EQ(after.st_uid, 65534u);
  EXPECT_EQ(after.st_gid, 65534u);
  // The mask drops the file type bits and leaves the permission bits to compare.
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(*readImageSetFile(name), store_.imageSet());
}

// The link stays a link; the file it names takes the set.
TEST_F(ImageSetFile, ASymbolicLinkKeepsPointingAtTheReplacedFile) {
  const QString real = path("real.pct");
  const QString link = path("link.pct");
  writeAll(real, QByteArray(kImageSetSize, '\0'));
  // The link's text is relative, so it has to be resolved from the folder the link lies in, not
  // from the working directory.
  ASSERT_TRUE(QFile::link(QStringLiteral("real.pct"), link));
  store_.pressLed(0);
  ASSERT_TRUE(saveImageSet(link, store_, 0, 0).ok());
  // Had the save replaced the link with a plain file, there would be no link target here.
  EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
  EXPECT_EQ(*readImageSetFile(QFile::encodeName(real)), store_.imageSet());
}

TEST_F(ImageSetFile, AFifoTargetStaysAFifoAndItsReaderGetsTheSet) {
  const QString fifo = path("fifo.pct");
  const QByteArray name = QFile::encodeName(fifo);
  ASSERT_EQ(mkfifo(name.constData(), 0600), 0);
  // Nobody reads yet: refused at once, not waited on.
  expectInChild([&] {
    alarm(10);
    const pctfile::WriteResult saved = saveImageSet(fifo, store_, 0, 0);
    return !saved && message(saved) == QStringLiteral("не удаётся открыть файл для записи!");
  });

  // A non-blocking open for reading returns without waiting for a writer. From here on the FIFO
  // has a reader, so the save in the child can open it.
  const int reader = open(name.constData(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  drawPattern(12);
  // The pipe holds the whole set, so the save needs nobody to drain it meanwhile.
  expectInChild([&] {
    alarm(10);
    return saveImageSet(fifo, store_, 0, 1).ok();
  });
  // One byte more than a set, so that a save which sent too much would show in the count.
  QByteArray got(kImageSetSize + 1, '\0');
  const ssize_t count = read(reader, got.data(), got.size());
  close(reader);
  ASSERT_EQ(count, kImageSetSize);
  got.truncate(count);
  // The child's save stored the grid and the options in its own copy of the store only. The same
  // two steps are repeated here to get the set it must have sent.
  store_.storeGrid();
  store_.setDisplayModes(0, 1);
  EXPECT_EQ(
      got, QByteArray(reinterpret_cast<const char*>(model::encodeForDisk(store_.imageSet()).data()),
                      kImageSetSize));
  struct stat info {};
  ASSERT_EQ(stat(name.constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// /dev/full fails every write as a full disk does. As root, replacing the node would
// have worked, so the child drops root to keep a regression from damaging /dev.
TEST_F(ImageSetFile, ADeviceTargetIsWrittenIntoAndItsFailureReported) {
  // The name in the folder is a link to the device, so the save has to follow it and write to the
  // device itself.
  const QString target = path("full.pct");
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), target));
  // Others may enter and list the folder but not create files in it, so the dropped user can't put
  // a new file in place of the link.
  ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ExeOwner | QFile::ReadOther |
                                                     QFile::ExeOther));
  expectInChild([&] {
    if (!dropRoot()) return false;
    const pctfile::WriteResult saved = saveImageSet(target, store_, 0, 0);
    return !saved && message(saved) == QStringLiteral("не удаётся записать файл изображений!") &&
           saved.error().systemError == ENOSPC;
  });
  struct stat info {};
  // A save that replaced the device would have left a regular file here.
  ASSERT_EQ(stat("/dev/full", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
}

// LED numbers run up each column from the bottom: number = column * 8 + (7 - row). Column 0, row 0
// gives 7, and column 43, row 7 gives 344. The picture is 50 x 9, larger than the 44 x 8 that is
// taken from it.
TEST_F(ImageSetFile, ABitmapImportSetsTheGridOnlyAndAFailedOneChangesNothing) {
  bmptest::Image picture(50, 9);
  picture.at(0, 0) = bmptest::kBlack;   // LED 7: column 0, top row
  picture.at(43, 7) = bmptest::kBlack;  // LED 344: column 43, bottom row
  picture.at(44, 0) = bmptest::kBlack;  // outside the import area
  const bmptest::TempFile good("import-good.bmp", bmptest::writeBmp(picture, {}));
  const bmptest::TempFile bad("import-bad.bmp", std::vector<std::uint8_t>(40, 'x'));

  const auto imported = importBitmap(QString::fromStdString(good.path()), store_);
  ASSERT_TRUE(imported.ok());
  // The result reports the picture's own width, not the 44 columns used.
  EXPECT_EQ(imported->width, 50);
  model::LedGrid expected{};
  expected[7] = expected[344] = true;
  EXPECT_EQ(store_.grid(), expected);
  EXPECT_EQ(store_.imageSet(), ImageSet{});  // stored only when the slot is left

  // Taken after the good import, so the failed ones have lit LEDs to lose.
  const ImageStore before = store_;
  const QString missing = QString::fromStdString(good.path()) + QStringLiteral(".missing");
  const auto failed = importBitmap(missing, store_);
  ASSERT_FALSE(failed.ok());
  // The error keeps the system's code, from which the second line of the text is made.
  EXPECT_EQ(failed.error(), (bmp::LoadError{bmp::LoadErrorKind::kCannotOpen, ENOENT}));
  EXPECT_EQ(bitmapErrorText(failed.error(), missing),
            QStringLiteral("Cannot open file ") + missing + QStringLiteral("\nтакого файла или папки нет"));
  const auto invalid = importBitmap(QString::fromStdString(bad.path()), store_);
  ASSERT_FALSE(invalid.ok());
  EXPECT_EQ(bitmapErrorText(invalid.error(), {}), QStringLiteral("Bitmap image is not valid"));
  EXPECT_EQ(store_.grid(), before.grid());
}

}  // namespace
}  // namespace editor
