/*
 * Two single-shot timers share one write path, and whichever fires first, or a flush, stops both
 * before writing.
 */
#include "editor/recovery_scheduler.hpp"

namespace editor {

RecoveryScheduler::RecoveryScheduler(Write write, FailureReport reportFailure, Timing timing)
    : write_(std::move(write)), reportFailure_(std::move(reportFailure)) {
  for (QTimer* timer : {&quietTimer_, &longestTimer_}) {
    timer->setSingleShot(true);
    // A coarse timer may fire 5% late, past the promised delay.
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, [this] { writeNow(); });
  }
  quietTimer_.setInterval(timing.quiet);
  longestTimer_.setInterval(timing.longest);
}

void RecoveryScheduler::changed() {
  quietTimer_.start();
  // Left alone while running: with the default times, changes every 500 ms keep restarting the
  // quiet timer, yet this one fires 2000 ms after the first.
  if (!longestTimer_.isActive()) longestTimer_.start();
}

void RecoveryScheduler::cancel() {
  quietTimer_.stop();
  longestTimer_.stop();
  failing_ = false;
}

void RecoveryScheduler::flush() {
  if (pending()) writeNow();
}

void RecoveryScheduler::writeNow() {
  // Stopped before the write, so a failed one leaves nothing pending until the next change.
  quietTimer_.stop();
  longestTimer_.stop();
  const model::Status<RecoveryError> written = write_();
  if (written) {
    failing_ = false;
  } else if (!failing_) {
    failing_ = true;
    reportFailure_(written.error());
  }
}

}  // namespace editor
