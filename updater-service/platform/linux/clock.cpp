/*
 * Takes one reading of the realtime clock and converts it, so the nanoseconds and the calendar
 * fields belong to the same instant.
 */
#include "platform/clock.hpp"

#include <ctime>

namespace platform {

status::LocalTime local_time_now() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    ::localtime_r(&now.tv_sec, &local);
    status::LocalTime t;
    // tm counts years from 1900 and months from 0.
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = local.tm_sec;
    t.nanoseconds = static_cast<std::uint32_t>(now.tv_nsec);
    t.utc_offset_seconds = static_cast<int>(local.tm_gmtoff);
    return t;
}

}  // namespace platform
