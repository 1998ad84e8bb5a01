// The usual unlucky files, said in the same words on Linux and on Windows: a folder given
// as an input, a missing input, and a read-only output, which is left as it was.
#include <QDir>
#include <QFile>

#include "pct_fixture.hpp"

namespace clitest {
namespace {

class FileErrors : public PctTest {
 protected:
  // The folders bear the extensions of real inputs, so that being a folder is all that is wrong
  // with them. A failed assertion here keeps the test body from running.
  void SetUp() override {
    PctTest::SetUp();
    write("set.pct", fileBytes(randomSet(7)));
    ASSERT_TRUE(QDir(path("")).mkdir("folder.pct"));
    ASSERT_TRUE(QDir(path("")).mkdir("folder.bmp"));
    ASSERT_TRUE(QDir(path("")).mkdir("folder.bdf"));
  }
};

TEST_F(FileErrors, AreSaidAlikeOnEverySystem) {
  write("locked.pct", fileBytes(randomSet(8)));
  // Readable but not writable. The edit row reads set.pct and fails only on its output.
  ASSERT_TRUE(QFile::setPermissions(path("locked.pct"), QFile::ReadOwner | QFile::ReadOther));
  openFolderToAll();
  struct Case {
    QStringList command;
    QString file;
    QString reason;
  };
  const QString out = path("out.pct");
  const QList<Case> cases = {
      {{"info", path("folder.pct")}, path("folder.pct"), ": Is a directory"},
      {{"show", path("folder.pct"), "0"}, path("folder.pct"), ": Is a directory"},
      {{"info", path("missing.pct")}, path("missing.pct"), ": No such file or directory"},
      {{"set-slot", path("set.pct"), "3", path("folder.bmp"), "-o", out},
       path("folder.bmp"),
       ": Is a directory"},
      {{"text", path("set.pct"), "3", "AB", "--font", path("folder.bdf"), "-o", out},
       path("folder.bdf"),
       ": Is a directory"},
      {{"edit", path("set.pct"), "3", "--invert", "-o", path("locked.pct")},
       path("locked.pct"),
       "cannot open the file for writing: Permission denied"},
      {{"new", path("folder.pct")}, path("folder.pct"), ": Is a directory"},
  };
  const QByteArray locked = read("locked.pct");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command.join(' ').toStdString());
    std::vector<QByteArray> arguments;
    for (const QString& argument : c.command) arguments.push_back(argument.toUtf8());
    // On Linux root may write to a file whatever its permission bits say, so the locked row would
    // not fail if pct ran as root.
    const PctRun run = runPctBytes(arguments, asOrdinaryUser());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    // The path may be printed with the system's separators or as it was given. On Linux both forms
    // are the same; on Windows the first has backslashes.
    EXPECT_TRUE(run.err.startsWith("pct " + c.command[0] + ": " + QDir::toNativeSeparators(c.file)) ||
                run.err.startsWith("pct " + c.command[0] + ": " + c.file))
        << run.err.toStdString();
    // trimmed() takes off the line break, so that the reason can be matched at the very end.
    EXPECT_TRUE(run.err.trimmed().endsWith(c.reason)) << run.err.toStdString();
    // Checked after every row, also those that do not name it: a bad picture or font must be found
    // before the output is created.
    EXPECT_FALSE(QFile::exists(out));
  }
  // Compared with the bytes read before the first run, so a refused write that still emptied the
  // file would show.
  EXPECT_EQ(read("locked.pct"), locked);
}

}  // namespace
}  // namespace clitest
