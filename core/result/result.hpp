#pragma once
// A value or the text of what failed. Both programs report every failure as text, never as a
// code, so a Result is one or the other; a success with nothing to carry is a Status. Every
// Result must be looked at ([[nodiscard]]).
//
//   core::Result<Manifest> read(...) { if (bad) return core::fail("why"); return manifest; }
//   core::Status write(...) { ...; return core::Done{}; }
#include <concepts>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace core {

struct Failure {
  std::string text;
};

inline Failure fail(std::string text) { return Failure{std::move(text)}; }

template <class T>
class [[nodiscard]] Result {
 public:
  // A success from anything a T is made of ("text", std::nullopt, a T).
  template <class U = T>
  requires std::constructible_from<T, U&&> &&
      (!std::same_as<std::remove_cvref_t<U>, Failure>)&&(!std::same_as<std::remove_cvref_t<U>, Result>)
          Result(U&& value)
      : state_(std::in_place_index<0>, std::forward<U>(value)) {}
  Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

  bool ok() const { return state_.index() == 0; }
  // Only after ok(); otherwise std::bad_variant_access.
  const T& value() const& { return std::get<0>(state_); }
  T& value() & { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  // Only after !ok().
  const std::string& error() const { return std::get<1>(state_).text; }

 private:
  std::variant<T, Failure> state_;
};

struct Done {};
using Status = Result<Done>;

}  // namespace core
