#pragma once
// Status times: local time in RFC 3339 with the offset always written as +HH:MM or -HH:MM.
#include <cstdint>
#include <string>

namespace status {

struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::uint32_t nanoseconds = 0;
    int utc_offset_seconds = 0;
};

// Fraction omitted when zero, else 3, 6 or 9 digits, the fewest that hold it exactly;
// the offset is rounded to the nearest minute.
std::string format_rfc3339(const LocalTime& time);

// The current local time of the machine.
std::string now_rfc3339();

}  // namespace status
