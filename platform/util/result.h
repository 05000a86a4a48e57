#pragma once
// The one way a call that can fail reports it: a `Result<T>` holds the value or the message
// saying what went wrong; `Result<>` is success or a message. Make a failure with
// `Fail("message")`, a success by returning the value (or `{}` for `Result<>`):
//
//   Result<Bytes> bytes = files::ReadBytes(path);
//   if (!bytes) return Fail("cannot read " + path.string() + ": it " + bytes.error());
//   Use(*bytes);
//
// A value that may simply be absent (a lookup, a setting nobody set) is a `std::optional<T>`,
// not a failure.
#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace platform {

// What `Fail` makes: a message on its way into a `Result`.
struct Failure {
  std::string message;
};

// A failure with `message` (a sentence a person reads; never a secret).
inline Failure Fail(std::string message) { return Failure{std::move(message)}; }

template <typename T = void>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure.message)) {}

  // True when the call succeeded.
  explicit operator bool() const { return state_.index() == 0; }

  // The value; only after checking the result.
  T& operator*() & { return std::get<0>(state_); }
  const T& operator*() const& { return std::get<0>(state_); }
  T&& operator*() && { return std::get<0>(std::move(state_)); }
  T* operator->() { return &std::get<0>(state_); }
  const T* operator->() const { return &std::get<0>(state_); }

  // What went wrong; only after a failure.
  const std::string& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, std::string> state_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : failed_(true), error_(std::move(failure.message)) {}

  // True when the call succeeded.
  explicit operator bool() const { return !failed_; }

  // What went wrong; only after a failure.
  const std::string& error() const {
    assert(failed_);
    return error_;
  }

 private:
  bool failed_ = false;
  std::string error_;
};

}  // namespace platform
