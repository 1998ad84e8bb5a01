#pragma once

// libpng and others print their own complaints on standard error before Qt hears of
// them; the caller's message says the same. Standard error goes nowhere while one of these
// lives (the null device: /dev/null, or NUL on Windows; quiet_standard_error_posix.cpp,
// quiet_standard_error_windows.cpp).
namespace exchange {

class QuietStandardError {
 public:
  QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;
  ~QuietStandardError();

 private:
  int saved_;
};

}  // namespace exchange
