#pragma once
// Wall-clock time in milliseconds since the Unix epoch, injectable for tests.

#include <cstdint>
#include <functional>

namespace runtime {

// Milliseconds since the Unix epoch; 0 when the clock reads earlier than it.
// Differences are taken with wrapping unsigned arithmetic, so a time in the
// future (clock set back) gives a huge age.
using Millis = std::uint64_t;

Millis now_millis();

using MillisClock = std::function<Millis()>;

}  // namespace runtime
