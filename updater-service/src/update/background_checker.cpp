/*
 * Runs a detached thread that wakes once per loop period and asks the shared state whether an
 * update check is due. A due attempt looks for the running desktop program, reads the installed
 * version, queries the endpoint and, when a complete update is offered, downloads and installs it
 * and records the result in the process-wide status. set_checking(true) opens an attempt and
 * set_checking(false) closes it on each return path, which also restarts the interval after
 * skipped and failed attempts.
 */
#include "update/background_checker.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/log.hpp"
#include "app/timings.hpp"
#include "core/http/url.hpp"
#include "platform/installed_version.hpp"
#include "platform/names.hpp"
#include "platform/processes.hpp"
#include "status/update_status.hpp"
#include "update/download_install.hpp"
#include "update/update_check.hpp"
#include "update/update_hosts.hpp"

namespace update {
namespace {

using app::log_message;

// std::to_chars without a format writes the shortest text that reads back as the same double, so
// 2.0 becomes "2". That takes at most 24 characters, which fits the buffer.
std::string shortest(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// Takes nanoseconds so that both millisecond and steady-clock durations convert implicitly: 1,500
// ms gives "1.50".
std::string two_decimals(std::chrono::nanoseconds duration) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(duration.count()) / 1e9);
    return buffer;
}

std::string yes_no(bool value) { return value ? "true" : "false"; }

bool desktop_program_running() {
    const auto images = platform::running_image_names();
    log_message("System processes refreshed");
    bool running = false;
    for (const auto& name : platform::desktop_process_names()) {
        // The names must compare equal, and one match settles the answer.
        if (std::find(images.begin(), images.end(), name) != images.end()) {
            log_message("Found running process: " + name);
            running = true;
            break;
        }
    }
    log_message("Main application running: " + yes_no(running));
    return running;
}

// The response must hold a version and a URL, since both are dereferenced unchecked;
// run_background_attempt tests for them before calling. Nothing is returned: the outcome goes to
// the log and, once a download was tried, to the update status.
void install_in_background(const app::ServiceConfig& config, const std::string& installed,
                           const protocol::ServiceResponse& response) {
    log_message("Background update found: " + installed + " -> " + *response.update_version);
    log_message("Starting silent background download and install");
    const auto url = http::parse_absolute_url(*response.update_url);
    // An unusable URL ends the attempt with a log line only; the update status stays as it was.
    if (!url.ok()) {
        log_message("Invalid update URL: " + url.error(), app::Level::Warning);
        return;
    }
    log_message("URL parsed successfully, downloading...");
    core::Status result = core::Done{};
    // Standard exceptions are turned into an ordinary failure. One that escaped would skip the
    // caller's set_checking(false) and, on the detached checker thread, end the process.
    try {
        result = download_and_install_update(url.value(), *response.update_version, response.update_signature,
                                             config.public_key, false, service_update_hosts());
    } catch (const std::exception& error) {
        result = core::fail(error.what());
    }
    if (result.ok()) {
        log_message("Silent background update successful!");
        status::Complete complete{*response.update_version, "Update installed successfully", true};
        // Writes through the guard directly instead of write_status, because the result of the
        // write decides whether the log line is true.
        if (status::update_status().write(complete)) log_message("Update status set to Complete");
        return;
    }
    log_message("Silent background update failed: " + result.error(), app::Level::Warning);
    if (status::update_status().write(status::Error{"Update failed: " + result.error()})) {
        log_message("Update status set to Error");
    }
}

void background_update_loop(const app::ServiceConfig& config, BackgroundUpdateState& state) {
    log_message("Starting background update checker service in async block");
    std::uint32_t iteration = 0;
    while (true) {
        ++iteration;
        log_message("Background update loop iteration #" + std::to_string(iteration));
        const bool due = state.should_check();
        log_message("Should check for updates: " + yes_no(due));
        // The attempt runs on this same thread, so the sleep starts only after it has ended and
        // attempts from this loop cannot overlap.
        if (due) run_background_attempt(config, state);
        log_message("Sleeping for 5 minutes before next check");
        std::this_thread::sleep_for(app::timings().background_loop_period);
    }
}

}  // namespace

// Starting last_check_ at the present moment makes the first check wait a whole interval after
// startup. The interval is held in milliseconds and logged in hours: 7,200,000 ms shows as 2.
BackgroundUpdateState::BackgroundUpdateState()
    : interval_(app::timings().check_interval), last_check_(std::chrono::steady_clock::now()) {
    const double hours = static_cast<double>(interval_.count()) / 3'600'000.0;
    log_message("Creating new BackgroundUpdateState with interval: " + shortest(hours) + " hours");
}

bool BackgroundUpdateState::should_check() {
    std::chrono::steady_clock::time_point last;
    {
        // The mutex is held just long enough to copy the time, not during the logging below.
        std::lock_guard lock(last_check_mutex_);
        last = last_check_;
    }
    const auto elapsed = std::max(std::chrono::steady_clock::now() - last, std::chrono::steady_clock::duration::zero());
    const bool checking = checking_.load();
    log_message("BackgroundUpdateState.should_check(): Last check was " + two_decimals(elapsed) +
                " seconds ago, interval is " + two_decimals(interval_) + " seconds, currently checking: " +
                yes_no(checking));
    // The comparison is strict: an elapsed time equal to the interval is not yet due and is left
    // to a later pass of the loop.
    const bool result = elapsed > interval_ && !checking;
    log_message("BackgroundUpdateState.should_check() returning: " + yes_no(result));
    return result;
}

void BackgroundUpdateState::set_checking(bool checking) {
    log_message("BackgroundUpdateState.set_checking(" + yes_no(checking) + ")");
    checking_.store(checking);
    // Only the end of an attempt moves the timestamp; starting one leaves it alone.
    if (!checking) {
        const auto now = std::chrono::steady_clock::now();
        {
            std::lock_guard lock(last_check_mutex_);
            last_check_ = now;
        }
        log_message("BackgroundUpdateState: Updated last_check timestamp to now");
    }
}

// Does not ask whether a check is due; the loop has done that through should_check.
void run_background_attempt(const app::ServiceConfig& config, BackgroundUpdateState& state) {
    state.set_checking(true);
    log_message("Update state set to checking=true");
    // A skip counts as an attempt: closing it stamps the time, so the next try comes after a
    // further interval and not as soon as the desktop program exits.
    if (desktop_program_running()) {
        log_message("Main application is running - skipping background update check");
        state.set_checking(false);
        return;
    }
    log_message("Main application is NOT running - proceeding with background update check");
    const auto installed = platform::read_installed_version();
    // A version that cannot be read does not return early but falls through to the shared
    // set_checking(false) at the end.
    if (!installed.ok()) {
        log_message("Failed to get current version from " + std::string(platform::installed_version_store()) + ": " +
                        installed.error(),
                    app::Level::Warning);
    } else {
        const std::string& version = installed.value();
        log_message("Got current version from " + std::string(platform::installed_version_store()) + ": " + version);
        log_message("Background update check running for version: " + version);
        log_message("Checking endpoint: " + config.endpoint);
        log_message("Calling check_for_update function");
        const auto response = check_for_update(version, config.endpoint, service_update_hosts());
        log_message("check_for_update response: " + response.message);
        // An unset update_available counts as false. An offer lacking its version, URL or
        // signature is treated as no update, which also satisfies what install_in_background
        // requires.
        if (response.update_available.value_or(false) && response.update_version && response.update_url &&
            response.update_signature) {
            install_in_background(config, version, response);
        } else {
            log_message("No updates available in background check");
        }
    }
    state.set_checking(false);
    log_message("Reset checking flag to false");
}

void spawn_background_checker(std::shared_ptr<const app::ServiceConfig> config,
                              std::shared_ptr<BackgroundUpdateState> state) {
    log_message("Creating background update checker thread");
    try {
        // Captured by value, the shared pointers keep the configuration and state alive for as
        // long as the detached thread runs.
        std::thread([config, state] {
            log_message("Background update checker thread started");
            background_update_loop(*config, *state);
        }).detach();
    } catch (const std::system_error&) {
        std::fputs("failed to spawn thread\n", stderr);
        // Ends the process immediately with code 101, running neither static destructors nor
        // atexit handlers.
        std::_Exit(101);
    }
    log_message("Background update checker thread spawned");
}

}  // namespace update
