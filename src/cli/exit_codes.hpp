#pragma once

namespace cli {

// What scripts can rely on.
enum ExitCode : int {
  kSuccess = 0,
  kBadInput = 1,  // an input could not be read or used, or an output could not be written
  kUsageError = 2,
};

}  // namespace cli
