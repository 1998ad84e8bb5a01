#include "pct_fixture.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <chrono>
#include <random>

namespace clitest {

PctRun runPct(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(PCT_EXE), arguments);
  const bool finished = process.waitForFinished(60'000);
  EXPECT_TRUE(finished) << "pct " << arguments.join(' ').toStdString();
  PctRun run;
  if (finished && process.exitStatus() == QProcess::NormalExit) run.exitCode = process.exitCode();
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

namespace {

constexpr auto kChildTimeout = std::chrono::seconds(10);

// Reads both pipes until the child closes them or the time is up; false on time-out.
bool drain(int out, int err, PctRun& run) {
  const auto deadline = std::chrono::steady_clock::now() + kChildTimeout;
  QByteArray outBytes, errBytes;
  pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
  int open = 2;
  while (open > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || poll(fds, 2, static_cast<int>(left.count())) <= 0) return false;
    for (pollfd& fd : fds) {
      if (fd.fd < 0 || fd.revents == 0) continue;
      char buffer[4096];
      const ssize_t got = read(fd.fd, buffer, sizeof buffer);
      if (got <= 0) {
        fd.fd = -1;
        --open;
      } else {
        (fd.fd == out ? outBytes : errBytes).append(buffer, got);
      }
    }
  }
  run.out = QString::fromUtf8(outBytes);
  run.err = QString::fromUtf8(errBytes);
  return true;
}

}  // namespace

PctRun runPctBytes(const std::vector<QByteArray>& arguments, const ChildLimits& limits) {
  std::vector<QByteArray> owned = {QByteArray(PCT_EXE)};
  owned.insert(owned.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (QByteArray& argument : owned) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0) {
    ADD_FAILURE() << "no pipe";
    return {};
  }
  const pid_t child = fork();
  if (child == 0) {
    // Only calls that are safe between fork and exec.
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    close(out[0]);
    close(err[0]);
    if (limits.fileSizeLimit >= 0) {
      // As a shell's ulimit leaves it: pct itself must keep the signal from killing it.
      signal(SIGXFSZ, SIG_DFL);
      const rlimit limit{static_cast<rlim_t>(limits.fileSizeLimit),
                         static_cast<rlim_t>(limits.fileSizeLimit)};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
    }
    if (limits.dropRoot && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
      _exit(126);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(out[1]);
  close(err[1]);
  PctRun run;
  const bool finished = drain(out[0], err[0], run);
  close(out[0]);
  close(err[0]);
  if (!finished) kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(finished)
      << "pct hung and was killed: "
      << QByteArrayList(arguments.begin(), arguments.end()).join(' ').toStdString();
  if (finished && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  return run;
}

model::ImageSet randomSet(unsigned seed, std::uint8_t rateMode, std::uint8_t idleMode) {
  std::mt19937 random(seed);
  model::ImageSet set{};
  for (std::size_t i = 0; i < model::kRateDisplayModeOffset; ++i) set[i] = random() % 3 == 0;
  set[model::kRateDisplayModeOffset] = rateMode;
  set[model::kIdleDisplayModeOffset] = idleMode;
  return set;
}

QByteArray fileBytes(const model::ImageSet& set) {
  const model::ImageSet disk = model::encodeForDisk(set);
  return QByteArray(reinterpret_cast<const char*>(disk.data()),
                    static_cast<qsizetype>(disk.size()));
}

void light(model::ImageSet& set, model::SlotIndex slot, model::LedNumber led) {
  set[model::slotOffset(slot) + model::PanelByteOrder[led]] = 1;
}

void putSlot(model::ImageSet& set, model::SlotIndex slot, const model::LedGrid& leds) {
  for (model::LedNumber n = 0; n < model::kLedCount; ++n) {
    set[model::slotOffset(slot) + model::PanelByteOrder[n]] = leds[n] ? 1 : 0;
  }
}

bmptest::Image sheetOf(const model::ImageSet& set) {
  bmptest::Image sheet(model::kColumns, model::kRows * model::kSlotCount);
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    for (model::LedNumber n = 0; n < model::kLedCount; ++n) {
      if (set[model::slotOffset(slot) + model::PanelByteOrder[n]] != 0) {
        sheet.at(model::columnOf(n), model::kRows * slot + model::rowOf(n)) = bmptest::kBlack;
      }
    }
  }
  return sheet;
}

model::ImageSet setOf(const bmptest::Image& sheet) {
  model::ImageSet set{};
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    putSlot(set, slot, bmptest::expectedLeds(sheet, model::kRows * slot));
  }
  return set;
}

bmptest::Image randomImage(int width, int height, const std::vector<bmp::Rgb>& colours,
                           unsigned seed) {
  std::mt19937 random(seed);
  bmptest::Image image(width, height);
  for (bmp::Rgb& pixel : image.pixels) pixel = colours[random() % colours.size()];
  return image;
}

QByteArray PctTest::nativePath(const QByteArray& name) const {
  return QFile::encodeName(dir_.path()) + '/' + name;
}

void PctTest::openFolderToAll() const {
  ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ExeOwner | QFile::ReadOther |
                                                     QFile::WriteOther | QFile::ExeOther));
}

void PctTest::write(const QString& name, const QByteArray& bytes) const {
  QFile file(path(name));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

void PctTest::write(const QString& name, const std::vector<std::uint8_t>& bytes) const {
  write(name, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                         static_cast<qsizetype>(bytes.size())));
}

QByteArray PctTest::read(const QString& name) const {
  QFile file(path(name));
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "cannot read " << name.toStdString();
    return {};
  }
  return file.readAll();
}

QStringList PctTest::files() const {
  return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

PctRun PctTest::succeed(const QStringList& arguments) const {
  PctRun run = runPct(arguments);
  EXPECT_EQ(run.exitCode, 0) << "pct " << arguments.join(' ').toStdString() << "\n"
                             << run.err.toStdString();
  return run;
}

}  // namespace clitest
