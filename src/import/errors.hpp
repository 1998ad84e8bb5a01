#pragma once

#include <ostream>

// The ways a load can fail, as values. The front ends turn them into texts.
namespace bmp {

enum class LoadErrorKind {
  kCannotOpen,  // missing, unreadable, or not a regular file
  kTruncated,   // the file ends inside the headers, the masks or the colour table
  kInvalid,     // the file is not a bitmap the decoder can turn into a picture
};

struct LoadError {
  LoadErrorKind kind;
  // kCannotOpen: the system's error number, or 0 for something that is not a regular
  // file (a folder, a pipe, a device).
  int systemError = 0;
  friend bool operator==(const LoadError&, const LoadError&) = default;
};

// For test and fuzzing diagnostics, not for users.
inline std::ostream& operator<<(std::ostream& out, const LoadError& error) {
  constexpr const char* kNames[] = {"cannot open", "truncated", "invalid"};
  return out << kNames[static_cast<int>(error.kind)] << " (" << error.systemError << ")";
}

}  // namespace bmp
