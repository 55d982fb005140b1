#pragma once
// Helpers for token store tests: results are compared without ever printing
// a token value, and printed lines are checked for token values.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/result/result.hpp"

namespace token_tests {

inline testing::AssertionResult answers_token(const core::Result<std::optional<std::string>>& result,
                                              const std::string& expected) {
  if (!result.ok()) return testing::AssertionFailure() << "failed: " << result.error();
  if (!result.value()) return testing::AssertionFailure() << "answered null";
  if (*result.value() != expected) {
    return testing::AssertionFailure() << "answered another token (" << result.value()->size() << " bytes, expected "
                                       << expected.size() << ")";
  }
  return testing::AssertionSuccess();
}

inline testing::AssertionResult answers_null(const core::Result<std::optional<std::string>>& result) {
  if (!result.ok()) return testing::AssertionFailure() << "failed: " << result.error();
  if (result.value()) return testing::AssertionFailure() << "answered a token";
  return testing::AssertionSuccess();
}

inline testing::AssertionResult no_line_carries(const std::vector<std::string>& lines,
                                                const std::vector<std::string>& secrets) {
  for (const auto& line : lines) {
    for (const auto& secret : secrets) {
      if (line.find(secret) != std::string::npos) return testing::AssertionFailure() << "a line carries a token";
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace token_tests
