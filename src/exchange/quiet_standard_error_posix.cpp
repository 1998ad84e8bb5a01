/*
 * Swaps the standard error descriptor for /dev/null and later restores it from a duplicate,
 * flushing stdio first so that buffered text goes where it was meant to.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "exchange/quiet_standard_error.hpp"

namespace exchange {

QuietStandardError::QuietStandardError() : saved_(::dup(STDERR_FILENO)) {
  std::fflush(stderr);
  const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null >= 0) {
    ::dup2(null, STDERR_FILENO);
    ::close(null);
  }
}

QuietStandardError::~QuietStandardError() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  ::dup2(saved_, STDERR_FILENO);
  ::close(saved_);
}

}  // namespace exchange
