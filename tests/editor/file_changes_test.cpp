// Another program's change to the set's own file, seen before saving over it.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>

#include "editor/editor_session.hpp"
#include "file/file_stamp.hpp"
#include "fileio/file_names.hpp"
#include "support/qstring_printer.hpp"

namespace editor {
namespace {

// A failed open and a short write both give false, so one ASSERT_TRUE at the call covers either.
// WriteOnly truncates, so whatever the path held before is replaced as a whole.
bool writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty, the same as a file with nothing in it.
QByteArray bytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SourceFile : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    session.start();
    session.beginStroke(7, true);
    ASSERT_TRUE(session.saveSet(own));
  }

  QTemporaryDir dir;
  // Must stay below dir: members are initialised in the order of their declaration, and this
  // initialiser calls dir.filePath.
  const QString own = dir.filePath(QStringLiteral("own.pct"));
  EditorSession session;
};

// What another program does to the file after the editor opened or saved it.
struct Meanwhile {
  const char* name;
  std::function<void(const QString&)> act;
  bool changed;  // whether saving over it must ask first
};

TEST_F(SourceFile, AChangeByAnotherProgramIsSeenUntilTheSetIsSavedOverIt) {
  const Meanwhile cases[] = {
      {"nothing", [](const QString&) {}, false},
      // Within one tick of the file system's clock the times stay: the content tells.
      {"one byte changed in place",
       [](const QString& path) {
         // Closed by its destructor when the lambda returns, so the byte has reached the file
         // before the session looks at it again.
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         // ReadWrite does not truncate, so a write inside the file leaves its size as it was and
         // replaces the byte at offset 100 alone.
         ASSERT_TRUE(file.seek(100));
         ASSERT_EQ(file.write("\xFF", 1), 1);
       },
       true},
      {"bytes appended",
       [](const QString& path) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::Append));
         ASSERT_EQ(file.write("more"), 4);
       },
       true},
      {"replaced through a new file",
       [](const QString& path) {
         const QString beside = path + QStringLiteral(".new");
         // The new file holds the same bytes as the old one, so this case expects a replaced file
         // to count as changed even where its content does not differ.
         ASSERT_TRUE(writeBytes(beside, bytesOf(path)));
         std::error_code error;
         // std::filesystem::rename replaces an existing target, where QFile::rename would refuse
         // to.
         std::filesystem::rename(std::filesystem::path(beside.toStdU16String()),
                                 std::filesystem::path(path.toStdU16String()), error);
         ASSERT_FALSE(error) << error.message();
       },
       true},
      // Saving then just writes it again.
      {"deleted", [](const QString& path) { ASSERT_TRUE(QFile::remove(path)); }, false},
  };
  for (const Meanwhile& c : cases) {
    // Both ways of getting to know the file are tried for each case. Every round ends with
    // saveSet(own), so the next one has a good set to open even after the file was damaged or
    // deleted.
    for (const bool opened : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (opened ? ", after opening" : ", after saving"));
      if (opened) {
        ASSERT_TRUE(session.openSet(own));
      } else {
        ASSERT_TRUE(session.saveSet(own));
      }
      EXPECT_FALSE(session.sourceChangedOnDisk());
      c.act(own);
      EXPECT_EQ(session.sourceChangedOnDisk(), c.changed);
      // Saved over it: the file is the editor's own again.
      ASSERT_TRUE(session.saveSet(own));
      EXPECT_FALSE(session.sourceChangedOnDisk());
    }
  }
}

TEST_F(SourceFile, OnlyTheSetsOwnFileIsWatchedAndSaveAsTakesTheNewOne) {
  const QString other = dir.filePath(QStringLiteral("other.pct"));
  // Saving under another name makes other.pct the set's file, so the change to own.pct that
  // follows must go unnoticed.
  ASSERT_TRUE(session.saveSet(other));
  ASSERT_TRUE(writeBytes(own, "changed by another program"));
  EXPECT_FALSE(session.sourceChangedOnDisk()) << "no longer the set's file";
  ASSERT_TRUE(writeBytes(other, "changed by another program"));
  EXPECT_TRUE(session.sourceChangedOnDisk());
  // A failed open keeps the set, and its file.
  EXPECT_FALSE(session.openSet(own));
  // The open failed because own.pct has held plain text since the write above. The answer still
  // concerns other.pct, whose change has not been saved over.
  EXPECT_TRUE(session.sourceChangedOnDisk());

  EditorSession fresh;
  fresh.start();
  EXPECT_FALSE(fresh.sourceChangedOnDisk()) << "a set of no file";
}

TEST_F(SourceFile, RestoredWorkAsksWhenItsFileChangedAfterTheCopyOrAppeared) {
  const model::ImageSet set = session.setAsSaved();
  const QDateTime now = QDateTime::currentDateTimeUtc();
  struct Case {
    const char* name;
    QDateTime savedAt;
    bool changed;
  };
  // SetUp wrote own.pct moments before now. A copy dated 5 seconds later is newer than the file,
  // so nothing is asked; one dated 60 seconds earlier is older, so the file counts as changed. An
  // invalid QDateTime leaves nothing to compare, and the session then asks.
  const Case cases[] = {
      {"the copy made after the file's last change", now.addSecs(5), false},
      {"the file changed after the copy", now.addSecs(-60), true},
      {"when the copy was made is not known", QDateTime(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorSession restored;
    restored.start();
    restored.restore(set, 3, own, c.savedAt);
    EXPECT_EQ(restored.sourceChangedOnDisk(), c.changed);
    ASSERT_TRUE(restored.saveSet(own));
    EXPECT_FALSE(restored.sourceChangedOnDisk());
  }

  // Restored work whose file is gone: saving just writes it, unless one appears there.
  const QString gone = dir.filePath(QStringLiteral("gone.pct"));
  EditorSession restored;
  restored.start();
  restored.restore(set, 3, gone, now);
  EXPECT_FALSE(restored.sourceChangedOnDisk());
  // The bytes are those of a good set: that a file appeared where there was none is enough,
  // whatever it holds.
  ASSERT_TRUE(writeBytes(gone, bytesOf(own)));
  EXPECT_TRUE(restored.sourceChangedOnDisk());
}

TEST(FileStamp, OnlyARegularFileHasOne) {
  QTemporaryDir dir;
  EXPECT_EQ(pctfile::stampFile(fileio::fileNameBytes(dir.path())), std::nullopt);
  EXPECT_EQ(pctfile::stampFile(fileio::fileNameBytes(dir.filePath(QStringLiteral("none")))),
            std::nullopt);
  const QString file = dir.filePath(QStringLiteral("file"));
  ASSERT_TRUE(writeBytes(file, "abc"));
  const std::optional<pctfile::FileStamp> stamp = pctfile::stampFile(fileio::fileNameBytes(file));
  ASSERT_TRUE(stamp);
  EXPECT_EQ(stamp->size, 3);
  // The SHA-256 of the three bytes "abc", so the digest covers the content alone, without the name
  // or the times.
  EXPECT_EQ(stamp->digest.toHex(),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace editor
