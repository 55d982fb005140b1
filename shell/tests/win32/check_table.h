#pragma once
// The Wine test programs' checks: one line per failed check, the total last as
// "N passed, N failed", and the exit code the test runner reads.

#include <cstdio>
#include <string>

namespace check_table {

inline int passed = 0;
inline int failed = 0;

inline void check(bool ok, const std::string& what) {
  if (ok) {
    ++passed;
  } else {
    ++failed;
    std::printf("FAILED: %s\n", what.c_str());
  }
}

inline int report() {
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}

}  // namespace check_table
