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
#include <type_traits>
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
class Result;

// What a Result<T> takes as its value: what makes a T, other than a Result or a Failure.
template <typename U, typename T>
concept MakesValueOf =
    std::is_constructible_v<T, U&&> && !std::is_same_v<std::remove_cvref_t<U>, Result<T>> &&
    !std::is_same_v<std::remove_cvref_t<U>, Failure>;

template <typename T>
class [[nodiscard]] Result {
 public:
  // Anything the value can be made from (`return bytes;`, `return std::nullopt;` for an
  // optional value).
  template <MakesValueOf<T> U = T>
  Result(U&& value) : state_(std::in_place_index<0>, std::forward<U>(value)) {}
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

  // True when the call succeeded with `value`.
  friend bool operator==(const Result& result, const T& value) {
    return result && *result == value;
  }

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
