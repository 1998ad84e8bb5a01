// Names that are not UTF-8 as file dialogs hand them over, taken back to their files.
#include "file/dialog_names.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include "fileio/file_names.hpp"
#include "support/qstring_printer.hpp"

namespace pctfile {
namespace {

using fileio::fileNameBytes;
using fileio::fileNameFromBytes;
using fileio::readableFileName;

// QFile would spell a byte that is not UTF-8 otherwise.
bool makeFile(const QByteArray& name) {
  const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0600);
  return fd >= 0 && ::close(fd) == 0;
}

// Qt's file dialog gives a byte that is not UTF-8 as U+FFFD; the window shows it, and a
// person types it, as "\xNN". Either comes back to the file's own bytes where it stands
// for one name alone.
TEST(DialogNames, ComeBackToTheFilesOwnBytes) {
  QTemporaryDir dir;
  const QByteArray root = QFile::encodeName(dir.path()) + '/';
  for (const QByteArray& name :
       {QByteArray("a\xff" "b.pct"), QByteArray("plain.pct"), QByteArray("x\xfe.pct"),
        QByteArray("x\xfd.pct"), QByteArray("lit\\xff.pct")}) {
    ASSERT_TRUE(makeFile(root + name));
  }
  ASSERT_EQ(::mkdir((root + "d\xe9").constData(), 0700), 0);
  ASSERT_TRUE(makeFile(root + "d\xe9/in.pct"));

  const QString folder = dir.path() + u'/';
  const QChar lost = QChar::ReplacementCharacter;
  struct Case {
    QString given;
    QByteArray reaches;  // after the folder
  };
  const Case cases[] = {
      {folder + QStringLiteral("a") + lost + QStringLiteral("b.pct"), "a\xff" "b.pct"},
      {folder + QStringLiteral("a\\xffb.pct"), "a\xff" "b.pct"},
      {folder + QStringLiteral("plain.pct"), "plain.pct"},
      {folder + QStringLiteral("x\\xfe.pct"), "x\xfe.pct"},
      // Two names Qt shows alike: nothing to choose by.
      {folder + QStringLiteral("x") + lost + QStringLiteral(".pct"), QByteArray("x\xef\xbf\xbd.pct")},
      // A name that holds "\x" itself is its own.
      {folder + QStringLiteral("lit\\xff.pct"), "lit\\xff.pct"},
      // A new file keeps the name as typed.
      {folder + QStringLiteral("new\\xff.pct"), "new\\xff.pct"},
      {folder + QStringLiteral("d") + lost + QStringLiteral("/in.pct"), "d\xe9/in.pct"},
      {folder + QStringLiteral("d\\xe9/in.pct"), "d\xe9/in.pct"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fileNameBytes(recoverDialogName(c.given)), root + c.reaches)
        << c.given.toStdString();
  }
  EXPECT_EQ(readableFileName(fileNameFromBytes("d\xe9/a\xff" "b.pct")),
            QStringLiteral("d\\xe9/a\\xffb.pct"));
}

}  // namespace
}  // namespace pctfile
