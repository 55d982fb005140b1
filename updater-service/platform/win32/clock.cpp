/*
 * Takes one UTC instant and derives from it the local calendar fields, the sub-second part and the
 * UTC offset, so that the parts agree with each other even when the clock changes during the call.
 */
#include "platform/clock.hpp"

#include <windows.h>

namespace platform {
namespace {

constexpr long long ticks_per_second = 10'000'000;  // FILETIME counts 100 ns

long long as_ticks(const FILETIME& time) {
    return static_cast<long long>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

}  // namespace

status::LocalTime local_time_now() {
    FILETIME utc{};
    GetSystemTimePreciseAsFileTime(&utc);
    SYSTEMTIME utc_parts{}, local_parts{};
    FileTimeToSystemTime(&utc, &utc_parts);
    SystemTimeToTzSpecificLocalTime(nullptr, &utc_parts, &local_parts);
    FILETIME local{};
    SystemTimeToFileTime(&local_parts, &local);
    // Both instants share the millisecond part, so their difference is the offset.
    const long long offset_ticks = as_ticks(local) - (as_ticks(utc) / 10'000 * 10'000);
    status::LocalTime t;
    t.year = local_parts.wYear;
    t.month = local_parts.wMonth;
    t.day = local_parts.wDay;
    t.hour = local_parts.wHour;
    t.minute = local_parts.wMinute;
    t.second = local_parts.wSecond;
    // The sub-second ticks come from the UTC instant, since SYSTEMTIME stops at milliseconds:
    // 1,234,567 ticks become 123,456,700 ns.
    t.nanoseconds = static_cast<std::uint32_t>(as_ticks(utc) % ticks_per_second * 100);
    // Negative west of UTC: five hours behind is -180,000,000,000 ticks, hence -18,000 seconds.
    t.utc_offset_seconds = static_cast<int>(offset_ticks / ticks_per_second);
    return t;
}

}  // namespace platform
