/*
 * Swaps the standard error descriptor for NUL and later restores it from a duplicate, flushing
 * stdio first so that buffered text goes where it was meant to.
 */
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "exchange/quiet_standard_error.hpp"

namespace exchange {

QuietStandardError::QuietStandardError() : saved_(_dup(_fileno(stderr))) {
  std::fflush(stderr);
  const int null = _open("NUL", _O_WRONLY | _O_NOINHERIT);
  if (null >= 0) {
    _dup2(null, _fileno(stderr));
    _close(null);
  }
}

QuietStandardError::~QuietStandardError() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  _dup2(saved_, _fileno(stderr));
  _close(saved_);
}

}  // namespace exchange
