// The recovery copies on Windows, where the folder lies under the user's profile, whose
// name may be Cyrillic: written, refused to a second editor while the first lives, offered
// once it is closed, and adopted over the new editor's own copy in one rename
// (MoveFileExW). The crash cases with child processes are POSIX's (recovery_store_test).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "editor/recovery_store.hpp"
#include "support/qstring_printer.hpp"

namespace editor {
namespace {

model::ImageSet setWith(std::size_t lit) {
  model::ImageSet set{};
  set[lit] = 1;
  return set;
}

class WindowsRecovery : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString folder() const {
    return dir_.filePath(QStringLiteral("Пользователь/AppData/Local/ZEDAvozazu/recovery"));
  }
  QTemporaryDir dir_;
};

TEST_F(WindowsRecovery, OneEditorPerCopyUnderACyrillicProfile) {
  {
    RecoveryStore first(folder());
    ASSERT_TRUE(first.write(setWith(5), 3, QStringLiteral("C:/наборы/мой.pct")).ok());
    RecoveryStore second(folder());
    EXPECT_TRUE(second.orphans().empty()) << "the first editor still runs";
  }
  RecoveryStore next(folder());
  std::vector<RecoveryCopy> offered = next.orphans();
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0].content().set, setWith(5));
  EXPECT_EQ(offered[0].content().slot, 3);
  EXPECT_EQ(offered[0].content().sourceFile, QStringLiteral("C:/наборы/мой.pct"));

  ASSERT_TRUE(next.write(setWith(9), 0, QString()).ok());  // the new editor's own copy
  const QString old = offered[0].file();
  ASSERT_TRUE(next.adopt(std::move(offered[0])).ok());
  EXPECT_FALSE(QFile::exists(old));
  const auto own = readRecoveryFile(next.copyFile());
  ASSERT_TRUE(own.ok());
  EXPECT_EQ(own->set, setWith(5));
  ASSERT_TRUE(next.remove().ok());
  EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty());
}

}  // namespace
}  // namespace editor
