#pragma once
#include "status/local_time.hpp"

namespace platform {

// The wall clock broken down in the machine's time zone, with its UTC offset.
status::LocalTime local_time_now();

}  // namespace platform
