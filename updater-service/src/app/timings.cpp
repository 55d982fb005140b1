/*
 * Holds the process-wide delays and limits and reads overrides for them from text. Overrides go
 * into a Timings value first, which set_timings then publishes; that has to happen before other
 * threads call timings().
 */
#include "app/timings.hpp"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

namespace app {
namespace {

std::mutex timings_mutex;
Timings current_timings;

}  // namespace

const Timings& timings() {
    // Set once at start, before any thread reads; later reads need no lock.
    return current_timings;
}

void set_timings(const Timings& next) {
    // Orders writers among themselves only; timings() reads without this lock.
    std::lock_guard lock(timings_mutex);
    current_timings = next;
}

// Takes items such as check_interval=90s,log_write_delay=0ms and writes straight into t. A bad
// item stops the work with false, and items before it stay applied, so t may be partly changed.
bool apply_timing_overrides(Timings& t, const std::string& spec) {
    const std::map<std::string, milliseconds*> fields{
        {"log_write_delay", &t.log_write_delay},
        {"installer_start_delay", &t.installer_start_delay},
        {"installer_poll_interval", &t.installer_poll_interval},
        {"installer_timeout", &t.installer_timeout},
        {"check_interval", &t.check_interval},
        {"background_loop_period", &t.background_loop_period},
        {"ipc_shutdown_limit", &t.ipc_shutdown_limit},
        {"completion_wait", &t.completion_wait},
        {"accept_tick", &t.accept_tick},
        {"connect_retry_delay", &t.connect_retry_delay},
        {"http_send_timeout", &t.http_send_timeout},
        {"http_body_timeout", &t.http_body_timeout},
        {"download_stall_timeout", &t.download_stall_timeout},
        {"download_total_timeout", &t.download_total_timeout},
        {"client_io_timeout", &t.client_io_timeout},
    };
    std::stringstream items(spec);
    std::string item;
    while (std::getline(items, item, ',')) {
        // Empty items are skipped, so an empty spec or a doubled comma is accepted.
        if (item.empty()) continue;
        const auto eq = item.find('=');
        if (eq == std::string::npos) return false;
        const auto field = fields.find(item.substr(0, eq));
        if (field == fields.end()) return false;
        const std::string value = item.substr(eq + 1);
        std::size_t used = 0;
        long long number = 0;
        try {
            // stoll stops at the first character that is not part of the number and stores its
            // position in used: 90s gives 90 and 2, the rest is the unit s, and 90000 ms is
            // stored. A number without a unit is refused.
            number = std::stoll(value, &used);
        } catch (...) {
            return false;
        }
        const std::string unit = value.substr(used);
        if (unit == "ms") *field->second = milliseconds(number);
        else if (unit == "s") *field->second = milliseconds(number * 1000);
        else return false;
    }
    return true;
}

}  // namespace app
