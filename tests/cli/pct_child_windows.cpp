// Running pct as a child process on Windows, where arguments are UTF-16 text: the bytes are
// taken as UTF-8, and the limits that only POSIX has are not there to set.
#include <QProcess>

#include "pct_fixture.hpp"

namespace clitest {

PctRun runPctBytes(const std::vector<QByteArray>& arguments, const ChildLimits& limits) {
  EXPECT_TRUE(limits.fileSizeLimit < 0 && !limits.dropRoot)
      << "file-size limits and users are POSIX's";
  QStringList text;
  for (const QByteArray& argument : arguments) text << QString::fromUtf8(argument);
  QProcess process;
  process.start(QStringLiteral(PCT_EXE), text);
  const bool finished = process.waitForFinished(10'000);
  if (!finished) process.kill();
  EXPECT_TRUE(finished) << "pct hung and was killed: " << text.join(' ').toStdString();
  PctRun run;
  if (finished && process.exitStatus() == QProcess::NormalExit) run.exitCode = process.exitCode();
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

// The read-only attribute holds for every user.
ChildLimits asOrdinaryUser() { return {}; }

// Windows has no "others" to open the folder to.
void PctTest::openFolderToAll() const {}

}  // namespace clitest
