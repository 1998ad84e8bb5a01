#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStandardPaths>

// The scheduler's timers need an application; settings and data folders go to Qt's test
// locations, never the user's own.
int main(int argc, char* argv[]) {
  QStandardPaths::setTestModeEnabled(true);
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
