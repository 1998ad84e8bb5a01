// Start-up of the editor to its first painted window, against a bare Qt window of
// the same size, each as a whole process (offscreen platform), in the same run.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>

extern char** environ;

namespace {

// Runs the probe once; returns the wall time in seconds and its peak memory in KiB.
bool runProbe(const char* mode, double& seconds, long& maxRssKiB) {
  const char* argv[] = {STARTUP_PROBE, mode, nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, STARTUP_PROBE, nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
    return false;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return false;
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  maxRssKiB = usage.ru_maxrss;
  return true;
}

void startup(benchmark::State& state, const char* mode) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  double rss = 0;
  for (auto _ : state) {
    double seconds = 0;
    long kib = 0;
    if (!runProbe(mode, seconds, kib)) {
      state.SkipWithError("the probe failed");
      return;
    }
    state.SetIterationTime(seconds);
    rss += static_cast<double>(kib);
  }
  state.counters["peak_rss_MiB"] =
      benchmark::Counter(rss / 1024.0, benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(startup, bare_window, "bare")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);
BENCHMARK_CAPTURE(startup, bare_window_with_text, "text")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);
BENCHMARK_CAPTURE(startup, editor_window, "editor")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
