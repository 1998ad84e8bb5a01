#pragma once

#include <QTimer>
#include <chrono>
#include <functional>

#include "editor/recovery_store.hpp"
#include "model/result.hpp"

namespace editor {

// Turns the stream of changes to unsaved work into few recovery writes. The rule: a write
// comes once no change has come for `quiet`, and at the latest `longest` after the first
// change not yet written. A drag stroke is one write after it ends; a change never waits
// longer than `longest` for its copy, even while changes keep coming.
//
// A failed write is reported once, through `reportFailure`, until a write succeeds again
// or the work is saved; the next change tries again. Needs a running Qt event loop.
class RecoveryScheduler {
 public:
  struct Timing {
    std::chrono::milliseconds quiet{1000};
    std::chrono::milliseconds longest{2000};
  };
  using Write = std::function<model::Status<RecoveryError>()>;
  using FailureReport = std::function<void(const RecoveryError&)>;

  RecoveryScheduler(Write write, FailureReport reportFailure, Timing timing);
  RecoveryScheduler(Write write, FailureReport reportFailure)
      : RecoveryScheduler(std::move(write), std::move(reportFailure), Timing{}) {}
  RecoveryScheduler(const RecoveryScheduler&) = delete;
  RecoveryScheduler& operator=(const RecoveryScheduler&) = delete;

  // The work changed: a write is due by the rule above.
  void changed();
  // The work was saved or discarded: a due write is dropped (remove the copy as well).
  void cancel();
  // Writes at once if a write is due, e.g. before the window closes with unsaved work.
  void flush();
  bool pending() const { return quietTimer_.isActive(); }

 private:
  void writeNow();

  Write write_;
  FailureReport reportFailure_;
  QTimer quietTimer_;
  QTimer longestTimer_;
  bool failing_ = false;
};

}  // namespace editor
