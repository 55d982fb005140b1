#pragma once
// A value or the failure text a command answers with.

#include <string>
#include <utility>
#include <variant>

namespace runtime {

template <typename T>
class Result {
 public:
  static Result ok(T value) { return Result(std::in_place_index<0>, std::move(value)); }
  static Result fail(std::string text) { return Result(std::in_place_index<1>, std::move(text)); }

  bool is_ok() const { return state_.index() == 0; }
  const T& value() const { return std::get<0>(state_); }
  T& value() { return std::get<0>(state_); }
  const std::string& error() const { return std::get<1>(state_); }

 private:
  template <std::size_t I, typename V>
  Result(std::in_place_index_t<I> index, V&& v) : state_(index, std::forward<V>(v)) {}
  std::variant<T, std::string> state_;
};

// Success with no value, or a failure text.
using Status = Result<std::monostate>;
inline Status ok_status() { return Status::ok({}); }

}  // namespace runtime
