/*
 * Checks when the scheduler turns changes into writes, using real timers and a callback that
 * counts. A change is written after a quiet time, or by the longest delay if changes keep coming;
 * flush writes a pending change at once and cancel drops it. The timer tests run the event loop
 * between calls, while the failure test relies on flush alone.
 */
#include "editor/recovery_scheduler.hpp"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace editor {
namespace {

using namespace std::chrono_literals;

// Qt timers fire only while events are processed, so a plain sleep would let none of them run.
void runEventsFor(std::chrono::milliseconds time) {
  const QDeadlineTimer deadline(time);
  while (!deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  }
}

// A scheduler whose writes are counted and fail while `failing` is set.
struct Counted {
  explicit Counted(RecoveryScheduler::Timing timing)
      : scheduler(
            [this]() -> model::Status<RecoveryError> {
              ++writes;
              if (failing) return RecoveryError{RecoveryErrorKind::kCannotWrite};
              return model::Done{};
            },
            [this](const RecoveryError&) { ++reports; }, timing) {}
  int writes = 0;
  int reports = 0;
  bool failing = false;
  // Declared last, so it is destroyed before the counters its callbacks reach through this.
  RecoveryScheduler scheduler;
};

TEST(RecoveryScheduler, AStrokeOfChangesGivesOneWriteOnceItIsQuiet) {
  Counted counted({.quiet = 300ms, .longest = 5s});
  for (int led = 0; led < 50; ++led) {
    counted.scheduler.changed();
    // Gaps of 2 ms stay far below the 300 ms quiet time, which starts anew with each change.
    runEventsFor(2ms);
  }
  EXPECT_EQ(counted.writes, 0);
  EXPECT_TRUE(counted.scheduler.pending());
  runEventsFor(800ms);
  EXPECT_EQ(counted.writes, 1);
  EXPECT_FALSE(counted.scheduler.pending());
}

TEST(RecoveryScheduler, ChangesThatNeverPauseAreStillWrittenByTheLongestDelay) {
  Counted counted({.quiet = 200ms, .longest = 300ms});
  // Never 200 ms without a change for 1.2 s: the quiet time alone would write nothing.
  for (int i = 0; i < 60; ++i) {
    counted.scheduler.changed();
    runEventsFor(20ms);
  }
  // At one write per 300 ms, 1.2 s gives about 4; the wide bounds allow for a slow machine.
  EXPECT_GE(counted.writes, 2);
  EXPECT_LE(counted.writes, 10) << "one write per change or nearly";
}

TEST(RecoveryScheduler, SavingDropsTheDueWrite) {
  Counted counted({.quiet = 30ms, .longest = 60ms});
  counted.scheduler.changed();
  counted.scheduler.cancel();
  // With nothing pending after cancel, flush must not write either.
  counted.scheduler.flush();
  runEventsFor(150ms);
  EXPECT_EQ(counted.writes, 0);
}

TEST(RecoveryScheduler, AFailureIsReportedOnceAndWritingGoesOn) {
  Counted counted({.quiet = 10s, .longest = 10s});  // flush() writes; no timer fires
  const auto writeAfterChange = [&] {
    counted.scheduler.changed();
    counted.scheduler.flush();
  };
  counted.failing = true;
  for (int i = 0; i < 3; ++i) writeAfterChange();
  EXPECT_EQ(counted.writes, 3);
  EXPECT_EQ(counted.reports, 1);

  counted.failing = false;
  writeAfterChange();
  counted.failing = true;
  writeAfterChange();
  EXPECT_EQ(counted.reports, 2) << "a new failure after a success is news";

  counted.scheduler.cancel();  // saved: the failure is over
  writeAfterChange();
  // Failed attempts count too: 3 failed, 1 good, 1 failed and 1 more after cancel.
  EXPECT_EQ(counted.writes, 6);
  EXPECT_EQ(counted.reports, 3);
}

}  // namespace
}  // namespace editor
