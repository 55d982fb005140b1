/*
 * Builds an RFC 3339 text in three parts: date and time, optional fraction, then offset.
 */
#include "status/local_time.hpp"

#include <cstdio>
#include <cstdlib>

#include "platform/clock.hpp"

namespace status {

std::string format_rfc3339(const LocalTime& t) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    std::string out = buffer;
    if (t.nanoseconds != 0) {
        // The coarsest exact unit wins: 250,000 ns is no whole millisecond but is 250
        // microseconds, giving .000250.
        if (t.nanoseconds % 1'000'000 == 0) std::snprintf(buffer, sizeof buffer, ".%03u", t.nanoseconds / 1'000'000);
        else if (t.nanoseconds % 1'000 == 0) std::snprintf(buffer, sizeof buffer, ".%06u", t.nanoseconds / 1'000);
        else std::snprintf(buffer, sizeof buffer, ".%09u", t.nanoseconds);
        out += buffer;
    }
    const int sign_seconds = t.utc_offset_seconds;
    // Rounding works on the absolute value and the sign is added afterwards: -12,600 seconds
    // become 210 minutes, written -03:30.
    const int minutes = (std::abs(sign_seconds) + 30) / 60;
    std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", sign_seconds < 0 ? '-' : '+', minutes / 60, minutes % 60);
    out += buffer;
    return out;
}

std::string now_rfc3339() { return format_rfc3339(platform::local_time_now()); }

}  // namespace status
