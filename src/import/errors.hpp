#pragma once

#include <ostream>

#include "model/result.hpp"

// The ways a load can fail, as values. The front ends turn them into texts.
namespace bmp {

enum class LoadErrorKind {
  kCannotOpen,       // missing, unreadable or a folder; systemError says why
  kNotARegularFile,  // a FIFO, a device or a socket: no picture in it, refused at once
  kTruncated,        // the file ends inside the headers, the masks or the colour table
  kInvalid,          // the file is not a bitmap the decoder can turn into a picture
};

// systemError: errno (GetLastError() on Windows) for kCannotOpen.
using LoadError = model::Error<LoadErrorKind>;

// For test and fuzzing diagnostics, not for users.
inline std::ostream& operator<<(std::ostream& out, LoadErrorKind kind) {
  constexpr const char* kNames[] = {"cannot open", "not a regular file", "truncated", "invalid"};
  return out << kNames[static_cast<int>(kind)];
}

}  // namespace bmp

namespace model {

// Beside Error, where the test and fuzzing diagnostics look for it.
inline std::ostream& operator<<(std::ostream& out, const Error<bmp::LoadErrorKind>& error) {
  return out << error.kind << " (" << error.systemError << ")";
}

}  // namespace model
