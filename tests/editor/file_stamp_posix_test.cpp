// A FIFO keeps no content to compare: it has no stamp, and stamping it does not wait.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>

#include "file/file_stamp.hpp"

namespace editor {
namespace {

TEST(FileStamp, AFifoHasNone) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath(QStringLiteral("fifo"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  EXPECT_EQ(pctfile::stampFile(QFile::encodeName(fifo)), std::nullopt);
}

}  // namespace
}  // namespace editor
