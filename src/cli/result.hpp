#pragma once

#include <QString>
#include <optional>
#include <utility>

namespace cli {

// A value, or the one-line text that says why there is none. The caller adds the
// command's name and decides the exit code.
template <typename T>
struct Result {
  std::optional<T> value;
  QString error;

  static Result failure(QString text) { return {std::nullopt, std::move(text)}; }
};

}  // namespace cli
