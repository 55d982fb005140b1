#pragma once
// The service's own update schedule: a thread wakes every loop period, checks at most once
// per check interval (never in the first one), skips while the desktop program runs, and
// installs a newer signed version silently, verified with the built-in key, without "/ST".
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

#include "app/service_config.hpp"

namespace update {

class BackgroundUpdateState {
public:
    BackgroundUpdateState();

    // True only when more than the interval has passed since the last attempt ended and
    // no check is running.
    bool should_check();
    // false stamps the end of an attempt: the next one is a whole interval later.
    void set_checking(bool checking);

private:
    std::chrono::milliseconds interval_;
    std::mutex last_check_mutex_;
    std::chrono::steady_clock::time_point last_check_;
    std::atomic<bool> checking_{false};
};

// Starts the checker thread (never joined; it ends with the process). A thread that
// cannot be created ends the process with "failed to spawn thread".
void spawn_background_checker(std::shared_ptr<const app::ServiceConfig> config,
                              std::shared_ptr<BackgroundUpdateState> state);

// One due attempt of the loop (steps after should_check said yes); exposed for tests.
void run_background_attempt(const app::ServiceConfig& config, BackgroundUpdateState& state);

}  // namespace update
