#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The user's data folder (the fonts folder in it) of every pct the tests run, never the
  // real one.
  QTemporaryDir dataHome;
  if (!dataHome.isValid()) return 1;
  qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
  QCoreApplication app(argc, argv);  // QProcess and the image plugins want one
  return RUN_ALL_TESTS();
}
