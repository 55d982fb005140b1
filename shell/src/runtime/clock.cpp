/*
 * Reads the system clock; a negative count becomes 0, as the unsigned cast would make it huge.
 */
#include "runtime/clock.h"

#include <chrono>

namespace runtime {

Millis now_millis() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  if (since_epoch.count() < 0) return 0;
  return static_cast<Millis>(std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch).count());
}

}  // namespace runtime
