#include "editor/recent_sets.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "fileio/file_names.hpp"
#include "support/qstring_printer.hpp"

namespace editor {
namespace {

class RecentSetsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    reopen();
  }

  // A new run of the editor: the settings read back from the file.
  void reopen() {
    recent_.reset();
    settings_.reset();
    settings_ = std::make_unique<QSettings>(dir_.filePath(QStringLiteral("settings.ini")),
                                            QSettings::IniFormat);
    recent_ = std::make_unique<RecentSets>(*settings_);
  }

  QString set(int n) const { return dir_.filePath(QStringLiteral("set%1.pct").arg(n)); }

  QTemporaryDir dir_;
  std::unique_ptr<QSettings> settings_;
  std::unique_ptr<RecentSets> recent_;
};

TEST_F(RecentSetsTest, NewestFirstWithoutDuplicatesAndAtMostEight) {
  for (int n = 1; n <= 10; ++n) recent_->add(set(n));
  EXPECT_EQ(recent_->paths(),
            QStringList({set(10), set(9), set(8), set(7), set(6), set(5), set(4), set(3)}));
  // The same file by another spelling moves up; it is not listed twice.
  recent_->add(dir_.path() + QStringLiteral("/sub/../set5.pct"));
  recent_->add(dir_.path() + QStringLiteral("/./set7.pct"));
  EXPECT_EQ(recent_->paths(),
            QStringList({set(7), set(5), set(10), set(9), set(8), set(6), set(4), set(3)}));
}

// Qt's settings file holds text as UTF-8: such a name is kept as its bytes, and a list
// written before, with one name or several, reads as it did.
TEST_F(RecentSetsTest, ANameThatIsNotUtf8IsKeptByteForByte) {
  const QString odd =
      fileio::fileNameFromBytes(QFile::encodeName(dir_.path()) + "/d\xe9j\xe0.pct");
  const QString plain = dir_.filePath(QStringLiteral("мой набор, 1.pct"));
  int run = 0;
  for (const QStringList& paths : {QStringList{plain, odd}, QStringList{odd}, QStringList{plain},
                                   QStringList{plain, set(1)}}) {
    recent_->clear();
    for (qsizetype i = paths.size() - 1; i >= 0; --i) recent_->add(paths[i]);
    settings_->sync();
    // Read back from a file of a new name: Qt keeps a file it has read in memory.
    const QString copy = dir_.filePath(QStringLiteral("run%1.ini").arg(++run));
    ASSERT_TRUE(QFile::copy(dir_.filePath(QStringLiteral("settings.ini")), copy));
    QSettings other(copy, QSettings::IniFormat);
    EXPECT_EQ(RecentSets(other).paths(), paths);
  }
}

TEST_F(RecentSetsTest, KeptBetweenRunsMissingFilesIncludedUntilCleared) {
  recent_->add(set(1));  // no such file
  recent_->add(set(2));
  reopen();
  EXPECT_EQ(recent_->paths(), QStringList({set(2), set(1)}));
  recent_->clear();
  reopen();
  EXPECT_TRUE(recent_->paths().isEmpty());
}

TEST_F(RecentSetsTest, AHandEditedListIsReadWithinTheRules) {
  QStringList stored{set(1), set(1), QString()};
  for (int n = 2; n <= 12; ++n) stored.append(set(n));
  settings_->setValue(QStringLiteral("recentSets"), stored);
  EXPECT_EQ(recent_->paths(),
            QStringList({set(1), set(2), set(3), set(4), set(5), set(6), set(7), set(8)}));
}

// The settings file in Qt's test folder; a FIFO there is left alone rather than opened,
// which would wait for a writer for ever. The list then lasts as long as the process.
TEST(UserSettings, OnlyARegularFileIsOpened) {
  const QString path = userSettingsPath();
  ASSERT_TRUE(path.contains(QStringLiteral("qttest"))) << path.toStdString();
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
  QFile::remove(path);
  {
    const std::unique_ptr<QSettings> settings = openUserSettings();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->fileName(), path);
  }
  ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  EXPECT_FALSE(openUserSettings());
  QFileInfo fifo(path);
  EXPECT_TRUE(fifo.exists() && !fifo.isFile());
  ASSERT_TRUE(QFile::remove(path));

  RecentSets inMemory;
  inMemory.add(QStringLiteral("/sets/a.pct"));
  inMemory.add(QStringLiteral("/sets/b.pct"));
  EXPECT_EQ(inMemory.paths(), QStringList({"/sets/b.pct", "/sets/a.pct"}));
  inMemory.clear();
  EXPECT_TRUE(inMemory.paths().isEmpty());
}

}  // namespace
}  // namespace editor
