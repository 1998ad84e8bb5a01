#pragma once

#include <cstdint>
#include <utility>
#include <variant>

// The one way every library reports failure: a value, or an error that says why there is
// none. Libraries name their errors as kinds (with the detail a message needs, such as a
// size or a system error number); the front ends turn kinds into texts.
namespace model {

// Every library's error: what went wrong, and the numbers a message may need. No text:
// the words belong to the front end that shows them.
template <typename Kind>
struct Error {
  Kind kind{};
  // errno, or GetLastError() on Windows; 0 where the system reported nothing.
  int systemError = 0;
  // A number the kind gives meaning to (a size found, say); 0 for most kinds.
  std::int64_t detail = 0;
  friend bool operator==(const Error&, const Error&) = default;
};

template <typename T, typename E>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit
  Result(E error) : state_(std::in_place_index<1>, std::move(error)) {}  // NOLINT: implicit

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // Only on success.
  const T& value() const& { return std::get<0>(state_); }
  T& value() & { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  const T& operator*() const& { return value(); }
  T& operator*() & { return value(); }
  const T* operator->() const { return &value(); }
  T* operator->() { return &value(); }

  // Only on failure.
  const E& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, E> state_;
};

// The value of an operation that gives nothing back but may fail.
struct Done {
  friend bool operator==(Done, Done) = default;
};

template <typename E>
using Status = Result<Done, E>;

}  // namespace model
