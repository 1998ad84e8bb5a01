// Running pct as a child process where QProcess cannot: POSIX, with raw bytes as arguments,
// a file-size limit and root dropped (pct_child_windows.cpp is the Windows form).
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <chrono>

#include "pct_fixture.hpp"

namespace clitest {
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

void PctTest::openFolderToAll() const {
  ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ExeOwner | QFile::ReadOther |
                                                     QFile::WriteOther | QFile::ExeOther));
}

ChildLimits asOrdinaryUser() { return {.dropRoot = true}; }

}  // namespace clitest
