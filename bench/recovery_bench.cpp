// The recovery copy: the time of one write (replaced whole and synced, as the editor does
// after each quiet moment; wall time, since the sync is most of it), and a drag stroke of
// 50 LED changes through the scheduler, counting the writes it causes (it must be 1).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

#include "editor/recovery_scheduler.hpp"
#include "editor/recovery_store.hpp"
#include "model/default_set.hpp"
#include "model/image_store.hpp"

namespace {

using namespace std::chrono_literals;

model::ImageSet busySet() {
  model::ImageStore store;
  store.clearAll();
  store.setPictures(model::defaultSlotPictures());
  return store.imageSet();
}

void RecoveryWrite(benchmark::State& state) {
  QTemporaryDir dir;
  editor::RecoveryStore store(dir.path());
  const model::ImageSet set = busySet();
  const QString source = QStringLiteral("/home/user/наборы/panel.pct");
  for (auto _ : state) {
    if (!store.write(set, 17, source)) state.SkipWithError("the write failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(model::kImageSetSize));
  (void)store.remove();
}
BENCHMARK(RecoveryWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

void runEventsUntil(const QDeadlineTimer& deadline, const std::function<bool()>& done) {
  while (!done() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
  }
}

// The 50 changes come 1 ms apart, as a fast drag over a row of LEDs; the quiet time is
// shortened to 20 ms so that the wait for the write does not dominate.
void DragStrokeWrites(benchmark::State& state) {
  QTemporaryDir dir;
  editor::RecoveryStore store(dir.path());
  model::ImageStore editing;
  editing.clearAll();
  int writes = 0;
  editor::RecoveryScheduler scheduler(
      [&] {
        ++writes;
        return store.write(editing.imageSet(), editing.currentSlot(), QString());
      },
      [&](const editor::RecoveryError&) { state.SkipWithError("the write failed"); },
      {.quiet = 20ms, .longest = 2s});
  int total = 0;
  int most = 0;
  for (auto _ : state) {
    writes = 0;
    for (int led = 0; led < 50; ++led) {
      editing.pressLed(led);
      scheduler.changed();
      runEventsUntil(QDeadlineTimer(1ms), [] { return false; });
    }
    runEventsUntil(QDeadlineTimer(1s), [&] { return writes > 0; });
    // Anything more would come within the quiet time; wait it out to count it.
    runEventsUntil(QDeadlineTimer(40ms), [] { return false; });
    total += writes;
    most = std::max(most, writes);
  }
  state.counters["writes_per_stroke"] = static_cast<double>(total) / state.iterations();
  state.counters["most_in_a_stroke"] = most;
  (void)store.remove();
}
BENCHMARK(DragStrokeWrites)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // the scheduler's timers
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
