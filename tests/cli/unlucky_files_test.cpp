// Files that are not what they seem: a full disk, FIFOs, devices, hard links, names that
// are not UTF-8, an output that is its own input, and sheets drawn unlike the export.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <set>

#include "cli/native_names.hpp"
#include "pct_fixture.hpp"

namespace clitest {
namespace {

QByteArray bytes(const QString& text) { return QFile::encodeName(text); }

std::vector<QByteArray> bytesOf(const QStringList& arguments) {
  std::vector<QByteArray> list;
  for (const QString& argument : arguments) list.push_back(bytes(argument));
  return list;
}

struct stat statOf(const QByteArray& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.constData(), &info), 0) << path.toStdString();
  return info;
}

void expectOneLine(const PctRun& run, const QString& start, const QString& reason) {
  EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
  EXPECT_TRUE(run.err.startsWith(start)) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains(reason)) << run.err.toStdString();
}

// The folder's names as the system spells them; QDir cannot list a name that is not UTF-8.
std::set<QByteArray> namesIn(const QString& folder) {
  std::set<QByteArray> names;
  DIR* dir = opendir(bytes(folder).constData());
  if (dir == nullptr) return names;
  while (const dirent* entry = readdir(dir)) names.insert(entry->d_name);
  closedir(dir);
  names.erase(".");
  names.erase("..");
  return names;
}

QString suffixOf(const QString& path) { return path.mid(path.lastIndexOf('.')); }

class UnluckyFiles : public PctTest {
 protected:
  void SetUp() override {
    PctTest::SetUp();
    write("set.pct", fileBytes(set_));
    write("picture.bmp",
          bmptest::writeBmp(randomImage(44, 8, {bmptest::kBlack, bmptest::kWhite}, 2), {}));
    succeed({"export", path("set.pct"), path("sheet.png")});
  }

  // Every kind of output pct writes, into `out` plus the kind's extension.
  QList<QStringList> outputCommands(const QString& out) const {
    return {
        {"export", path("set.pct"), out + ".png"},
        {"export", path("set.pct"), out + ".bmp"},
        {"render", path("set.pct"), out + ".png", "--scale", "10"},
        {"render", path("set.pct"), out + ".bmp", "--scale", "10"},
        {"import", path("sheet.png"), out + ".pct"},
        {"set-slot", path("set.pct"), "3", path("picture.bmp"), "-o", out + ".pct"},
        {"edit", path("set.pct"), "3", "--invert", "-o", out + ".pct"},
        {"new", out + ".pct"},
        {"font", out + ".png"},
    };
  }
  static QString outputOf(const QStringList& command) {
    if (command.contains("-o")) return command.last();
    return command[0] == "new" || command[0] == "font" ? command[1] : command[2];
  }
  static QString nameOf(const QString& path) { return QFileInfo(path).fileName(); }

  // What `import sheet.png` makes: the set's pictures, no --base, so both options 0.
  QByteArray importedSet() const {
    model::ImageSet set = set_;
    set[model::kRateDisplayModeOffset] = 0;
    set[model::kIdleDisplayModeOffset] = 0;
    return fileBytes(set);
  }

  const model::ImageSet set_ = randomSet(21, 1, 0);
};

// A write that fails part-way, as on a full disk: exit 1, one line with the file and the
// system's reason, and the old file byte for byte, for every kind of output.
TEST_F(UnluckyFiles, AFailedWriteLeavesTheOldFileAndSaysWhy) {
  const QByteArray old(3000, 'o');
  for (const QStringList& command : outputCommands(path("out"))) {
    SCOPED_TRACE(command.join(' ').toStdString());
    const QString out = outputOf(command);
    write(nameOf(out), old);
    const QStringList before = files();
    const PctRun run = runPctBytes(bytesOf(command), {.fileSizeLimit = 1000});
    EXPECT_EQ(run.exitCode, 1);
    expectOneLine(run, "pct " + command[0] + ": " + out + ": ", "File too large");
    EXPECT_EQ(read(nameOf(out)), old);
    EXPECT_EQ(files(), before);
  }
}

// A hard-linked output is written in place, and must never be left half new, half old
// at its full size: the new content is written beside it first, where the size limit
// stops it before the file is touched. The last case is a set rewritten by its own
// command.
TEST_F(UnluckyFiles, AHardLinkedOutputThatCannotBeWrittenStaysWhole) {
  const QByteArray old(3000, 'o');
  QList<QStringList> commands = outputCommands(path("linked"));
  commands.append({"copy", path("linked.pct"), "0", "1-65"});
  for (const QStringList& command : commands) {
    SCOPED_TRACE(command.join(' ').toStdString());
    const QString out = command[0] == "copy" ? command[1] : outputOf(command);
    const QByteArray before = command[0] == "copy" ? fileBytes(set_) : old;
    write(nameOf(out), before);
    ASSERT_EQ(link(bytes(out).constData(), bytes(path("other")).constData()), 0);
    const QStringList names = files();
    const PctRun run = runPctBytes(bytesOf(command), {.fileSizeLimit = 1000});
    EXPECT_EQ(run.exitCode, 1);
    expectOneLine(run, "pct " + command[0] + ": " + out + ": ", "File too large");
    EXPECT_EQ(read(nameOf(out)), before);
    EXPECT_EQ(files(), names);
    for (const QString& file : {out, path("other")}) QFile::remove(file);
  }
}

// The system's "Existing file NAME is not writable" would name the file a second time.
TEST_F(UnluckyFiles, AReadOnlyTargetIsNamedOnce) {
  const QByteArray old = fileBytes(set_);
  write("locked.pct", old);
  ASSERT_TRUE(QFile::setPermissions(path("locked.pct"), QFile::ReadOwner | QFile::ReadOther));
  openFolderToAll();
  const PctRun run = runPctBytes(bytesOf({"new", path("locked.pct")}), {.dropRoot = true});
  EXPECT_EQ(run.exitCode, 1);
  expectOneLine(run, "pct new: " + path("locked.pct") + ": ", "cannot open the file for writing");
  EXPECT_EQ(run.err.count(path("locked.pct")), 1) << run.err.toStdString();
  EXPECT_EQ(read("locked.pct"), old);
}

// Nothing waits on a FIFO or reads a device for ever: each is refused at once with the
// operation's usual message.
TEST_F(UnluckyFiles, InputsThatAreNotRegularFilesAreRefusedAtOnce) {
  for (const char* name : {"fifo.pct", "fifo.png", "fifo.bmp"}) {
    ASSERT_EQ(mkfifo(bytes(path(name)).constData(), 0600), 0);
  }
  ASSERT_EQ(symlink("/dev/zero", bytes(path("zero.bmp")).constData()), 0);
  const QString out = path("out.pct");
  const QList<QStringList> cases = {
      {"info", path("fifo.pct")},
      {"show", path("fifo.pct"), "0"},
      {"export", path("fifo.pct"), path("out.png")},
      {"render", path("fifo.pct"), path("out.png")},
      {"import", path("fifo.png"), out},
      {"import", path("fifo.bmp"), out},
      {"import", path("sheet.png"), out, "--base", path("fifo.pct")},
      {"set-slot", path("fifo.pct"), "3", path("picture.bmp"), "-o", out},
      {"set-slot", path("set.pct"), "3", path("fifo.png"), "-o", out},
      {"set-slot", path("set.pct"), "3", path("fifo.bmp"), "-o", out},
      {"set-slot", path("set.pct"), "3", path("zero.bmp"), "-o", out},
      {"info", "/dev/zero"},
      {"info", "/dev/urandom"},
  };
  for (const QStringList& command : cases) {
    SCOPED_TRACE(command.join(' ').toStdString());
    const PctRun run = runPctBytes(bytesOf(command));
    EXPECT_EQ(run.exitCode, 1);
    expectOneLine(run, "pct " + command[0] + ": ", "not a regular file");
    EXPECT_FALSE(QFile::exists(out));
  }
}

// A second name keeps seeing the file: written in place, with the bytes a fresh file
// gets and nothing of the longer old content after them.
TEST_F(UnluckyFiles, AHardLinkedOutputKeepsItsInodeAndItsLinks) {
  for (const QStringList& command : outputCommands(path("linked"))) {
    SCOPED_TRACE(command.join(' ').toStdString());
    const QString out = outputOf(command);
    const QString fresh = path("fresh") + suffixOf(out);
    const QString other = path("other") + suffixOf(out);
    QStringList freshCommand = command;
    freshCommand.replace(freshCommand.indexOf(out), fresh);
    succeed(freshCommand);
    write(nameOf(out), QByteArray(300000, 'o'));
    ASSERT_EQ(link(bytes(out).constData(), bytes(other).constData()), 0);
    const ino_t inode = statOf(bytes(out)).st_ino;

    succeed(command);
    const struct stat after = statOf(bytes(out));
    EXPECT_EQ(after.st_ino, inode);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(read(nameOf(other)), read(nameOf(fresh)));
    for (const QString& file : {out, fresh, other}) QFile::remove(file);
  }
}

TEST_F(UnluckyFiles, AFifoOutputStaysAFifoAndItsReaderGetsTheSet) {
  const QByteArray fifo = bytes(path("fifo.pct"));
  ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
  const std::vector<QByteArray> command = {"import", bytes(path("sheet.png")), fifo};
  // Nobody reads yet: refused at once rather than waited on.
  const PctRun alone = runPctBytes(command);
  EXPECT_EQ(alone.exitCode, 1);
  expectOneLine(alone, "pct import: " + path("fifo.pct") + ": ", "no process is reading");

  const int reader = open(fifo.constData(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  // The pipe holds a whole set, so pct finishes before anything is read.
  EXPECT_EQ(runPctBytes(command).exitCode, 0);
  QByteArray got(100000, '\0');
  const ssize_t count = ::read(reader, got.data(), got.size());
  close(reader);
  ASSERT_GE(count, 0);
  got.truncate(count);
  EXPECT_EQ(got, importedSet());
  EXPECT_TRUE(S_ISFIFO(statOf(fifo).st_mode));
}

// /dev/full fails every write as a full disk does. As root, replacing the node would
// work, so pct runs as nobody: a regression cannot damage /dev.
TEST_F(UnluckyFiles, ADeviceOutputIsWrittenIntoAndItsFailureReported) {
  openFolderToAll();
  for (const QStringList& command : outputCommands(path("full"))) {
    SCOPED_TRACE(command.join(' ').toStdString());
    const QString out = outputOf(command);
    if (!QFileInfo(out).isSymLink()) {
      ASSERT_TRUE(QFile::link("/dev/full", out));
    }
    const PctRun run = runPctBytes(bytesOf(command), {.dropRoot = true});
    EXPECT_EQ(run.exitCode, 1);
    expectOneLine(run, "pct " + command[0] + ": " + out + ": ", "No space left on device");
    EXPECT_TRUE(S_ISCHR(statOf("/dev/full").st_mode));
    EXPECT_TRUE(QFileInfo(out).isSymLink());
  }
}

// Arguments are decoded so that any bytes come back exactly, and shown readably.
TEST(NativeNames, AnyBytesComeBackExactly) {
  struct Case {
    QByteArray bytes;
    QString readable;
  };
  const Case cases[] = {
      {"plain.pct", "plain.pct"},
      {"Файл.pct", "Файл.pct"},
      {"bad\xff.pct", "bad\\xff.pct"},
      {"cut\xd0", "cut\\xd0"},                                      // a sequence that ends early
      {"\xc0\xaf", "\\xc0\\xaf"},                                   // an overlong "/"
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                          // a surrogate spelled in UTF-8
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},                 // above U+10FFFF
      {"\xf0\x90\x82\x80", QString::fromUtf8("\xf0\x90\x82\x80")},  // U+10080: low half DC80
      {"\xf0\x9f\x98\x80\xff", QString::fromUtf8("\xf0\x9f\x98\x80") + "\\xff"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.toHex().toStdString());
    const QString decoded = cli::decodeArgument(c.bytes);
    EXPECT_EQ(cli::nativeName(decoded), c.bytes);
    EXPECT_EQ(cli::readableText(decoded), c.readable);
  }
}

TEST_F(UnluckyFiles, NamesThatAreNotUtf8NameTheirOwnFiles) {
  const QByteArray odd = nativePath("bad\xff.pct");
  {
    QFile file;
    const int fd = ::open(odd.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
    ASSERT_EQ(file.write(fileBytes(set_)), model::kImageSetSize);
  }
  const PctRun info = runPctBytes({"info", odd});
  EXPECT_EQ(info.exitCode, 0) << info.err.toStdString();
  EXPECT_TRUE(info.out.startsWith("RateDisplayMode  1")) << info.out.toStdString();

  // Written, then replaced, under exactly that name and no other.
  const QByteArray out = nativePath("out\xfe.pct");
  std::set<QByteArray> expected = namesIn(path("."));
  expected.insert("out\xfe.pct");
  for (int time = 0; time < 2; ++time) {
    const PctRun run = runPctBytes({"import", bytes(path("sheet.png")), out});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(namesIn(path(".")), expected);
  }
  QFile file;
  ASSERT_TRUE(file.open(::open(out.constData(), O_RDONLY), QIODevice::ReadOnly,
                        QFileDevice::AutoCloseHandle));
  EXPECT_EQ(file.readAll(), importedSet());
  // QTemporaryDir cannot remove what it cannot name.
  unlink(odd.constData());
  unlink(out.constData());

  const PctRun missing = runPctBytes({"info", nativePath("gone\xff.pct")});
  EXPECT_EQ(missing.exitCode, 1);
  expectOneLine(missing, "pct info: " + path("gone") + "\\xff.pct: ", "No such file");
}

// Links and other spellings of the same file count; the input is left as it was.
TEST_F(UnluckyFiles, AnOutputThatIsAnInputIsRefusedBeforeAnythingIsRead) {
  ASSERT_EQ(link(bytes(path("set.pct")).constData(), bytes(path("set-link.png")).constData()), 0);
  ASSERT_EQ(link(bytes(path("sheet.png")).constData(), bytes(path("sheet-link.pct")).constData()),
            0);
  ASSERT_TRUE(QFile::link(path("sheet.png"), path("sheet-symlink.pct")));
  const QByteArray set = read("set.pct");
  const QByteArray sheet = read("sheet.png");
  const QString dotted = path(".") + "/sheet.png";
  const QList<QStringList> cases = {
      {"import", path("sheet.png"), path("sheet.png")},
      {"import", path("sheet.png"), dotted},
      {"import", path("sheet.png"), path("sheet-link.pct")},
      {"import", path("sheet.png"), path("sheet-symlink.pct")},
      {"export", path("set.pct"), path("set-link.png")},
      {"render", path("set.pct"), path("set-link.png")},
      {"set-slot", path("set.pct"), "3", path("set-link.png")},
      {"set-slot", path("set.pct"), "3", path("sheet.png"), "-o", path("sheet-link.pct")},
  };
  for (const QStringList& command : cases) {
    SCOPED_TRACE(command.join(' ').toStdString());
    const PctRun run = runPct(command);
    EXPECT_EQ(run.exitCode, 2);
    expectOneLine(run, "pct " + command[0] + ": ", "same file");
    EXPECT_EQ(read("set.pct"), set);
    EXPECT_EQ(read("sheet.png"), sheet);
  }
  // Replacing the set itself is what these are for.
  succeed({"import", path("sheet.png"), path("set.pct"), "--base", path("set.pct")});
  EXPECT_EQ(read("set.pct"), set);
  succeed({"set-slot", path("set.pct"), "3", path("picture.bmp")});
}

// A sheet drawn on a transparent background lights what was drawn, not the background.
TEST_F(UnluckyFiles, ATransparentSheetLightsOnlyWhatIsDrawnOnIt) {
  QImage sheet(44, 528, QImage::Format_ARGB32);
  sheet.fill(QColor(0, 0, 0, 0));
  model::ImageSet expected{};
  for (const auto& [slot, x, y] : {std::tuple{0, 0, 0}, {30, 20, 4}, {65, 43, 7}}) {
    sheet.setPixelColor(x, 8 * slot + y, Qt::black);
    light(expected, slot, model::ledNumber(x, y));
  }
  ASSERT_TRUE(sheet.save(path("drawn.png")));
  const PctRun run = succeed({"import", path("drawn.png"), path("out.pct")});
  EXPECT_EQ(read("out.pct"), fileBytes(expected));
  EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();  // the clear pixels are not dark
}

// Anti-aliased art in near-black: nothing is pure black, so nothing lights, and pct says
// why; --threshold lights each pixel darker than it.
TEST_F(UnluckyFiles, ADarkAntiAliasedSheetWarnsAndLightsUnderAThreshold) {
  QImage sheet(44, 528, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  {
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(1, 1, 1), 2.5));
    for (int slot = 0; slot < model::kSlotCount; ++slot) {
      painter.drawEllipse(QRectF(3 + slot % 5, 8 * slot + 1.3, 30, 5));
    }
  }
  model::ImageSet underThreshold{};
  for (int y = 0; y < sheet.height(); ++y) {
    for (int x = 0; x < sheet.width(); ++x) {
      QColor colour = sheet.pixelColor(x, y);
      if (colour == QColor(Qt::black)) sheet.setPixelColor(x, y, colour = QColor(1, 1, 1));
      if (299 * colour.red() + 587 * colour.green() + 114 * colour.blue() < 100 * 1000) {
        light(underThreshold, y / 8, model::ledNumber(x, y % 8));
      }
    }
  }
  ASSERT_TRUE(sheet.save(path("dark.png")));
  const QImage picture = sheet.copy(0, 0, 44, 8);
  ASSERT_TRUE(picture.save(path("dark-picture.png")));
  ASSERT_TRUE(picture.save(path("dark-picture.bmp")));

  const PctRun plain = succeed({"import", path("dark.png"), path("out.pct")});
  EXPECT_EQ(read("out.pct"), fileBytes({}));
  expectOneLine(plain, "pct import: warning: " + path("dark.png") + ": ", "--threshold");

  const PctRun dark = succeed({"import", path("dark.png"), path("out.pct"), "--threshold", "100"});
  EXPECT_EQ(read("out.pct"), fileBytes(underThreshold));
  EXPECT_TRUE(dark.err.isEmpty()) << dark.err.toStdString();

  for (const char* name : {"dark-picture.png", "dark-picture.bmp"}) {
    SCOPED_TRACE(name);
    const QStringList command = {"set-slot", path("set.pct"), "0", path(name),
                                 "-o",       path("out.pct")};
    expectOneLine(succeed(command), "pct set-slot: warning: " + path(name) + ": ", "--threshold");
    succeed(command + QStringList{"--threshold", "100"});
    model::ImageSet expected = set_;
    model::storeSlotGrid(expected, 0, model::slotGrid(underThreshold, 0));
    EXPECT_EQ(read("out.pct"), fileBytes(expected));
  }
}

// One line: the file, then what is wrong with it, in words a user can act on.
TEST_F(UnluckyFiles, ReadErrorsSayWhatIsWrongInOneLine) {
  write("jpeg.png", QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0\1\1\0", 15) + QByteArray(500, 'j'));
  write("cut.png", read("sheet.png").left(200));
  QImage huge(6000, 6000, QImage::Format_Mono);
  huge.fill(1);
  ASSERT_TRUE(huge.save(path("huge.png")));
  write("locked.png", read("sheet.png"));
  ASSERT_TRUE(QFile::setPermissions(path("locked.png"), QFile::WriteOwner));
  openFolderToAll();
  struct Case {
    QStringList command;
    QString file;
    QString reason;
  };
  const QString out = path("out.pct");
  const QList<Case> cases = {
      {{"import", path("jpeg.png"), out}, path("jpeg.png"), "not a PNG file"},
      {{"import", path("cut.png"), out}, path("cut.png"), "damaged or cut short"},
      {{"import", path("missing.png"), out}, path("missing.png"), "No such file or directory"},
      {{"import", path("locked.png"), out}, path("locked.png"), "Permission denied"},
      {{"set-slot", path("set.pct"), "3", path("huge.png"), "-o", out},
       path("huge.png"),
       "6000 x 6000 pixels is larger than"},
      {{"set-slot", path("set.pct"), "3", path("usb.bmp"), "-o", out},
       path("usb.bmp"),
       "cannot open the picture: No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command.join(' ').toStdString());
    const PctRun run = runPctBytes(bytesOf(c.command), {.dropRoot = true});
    EXPECT_EQ(run.exitCode, 1);
    expectOneLine(run, "pct " + c.command[0] + ": " + c.file + ": ", c.reason);
    EXPECT_FALSE(QFile::exists(out));
  }
}

}  // namespace
}  // namespace clitest
