#pragma once
// Every duration the service waits for. The defaults are the deployed values; only the
// test build of the program reads overrides (QUORVELANT_TEST_TIMINGS, see
// tests/test_service_main.cpp).
#include <chrono>
#include <string>

namespace app {

using std::chrono::milliseconds;

struct Timings {
    milliseconds log_write_delay{5};
    milliseconds installer_start_delay{2'000};
    milliseconds installer_poll_interval{2'000};
    milliseconds installer_timeout{600'000};
    milliseconds check_interval{3'600'000};
    milliseconds background_loop_period{300'000};
    milliseconds ipc_shutdown_limit{5'000};
    milliseconds completion_wait{2'000};
    milliseconds accept_tick{1'000};
    milliseconds connect_retry_delay{1'000};
    milliseconds http_send_timeout{30'000};
    milliseconds http_body_timeout{30'000};
    milliseconds download_stall_timeout{30'000};
    milliseconds download_total_timeout{1'800'000};
    milliseconds client_io_timeout{5'000};
};

const Timings& timings();
void set_timings(const Timings& next);

// Reads "name=NUMBERms,name=NUMBERs" over the defaults; false on an unknown name or bad number.
bool apply_timing_overrides(Timings& timings, const std::string& spec);

}  // namespace app
