#pragma once
// A value or a failure text: the service reports every failure as text, never as a code.
#include <string>
#include <utility>
#include <variant>

namespace common {

struct Failure {
    std::string text;
};

template <class T>
class [[nodiscard]] Outcome {
public:
    Outcome(T value) : state_(std::move(value)) {}
    Outcome(Failure failure) : state_(std::move(failure)) {}

    bool ok() const { return state_.index() == 0; }
    const T& value() const& { return std::get<0>(state_); }
    T& value() & { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const std::string& error() const { return std::get<1>(state_).text; }

private:
    std::variant<T, Failure> state_;
};

struct Done {};
using DoneOrFailure = Outcome<Done>;

inline Failure fail(std::string text) { return Failure{std::move(text)}; }

}  // namespace common
