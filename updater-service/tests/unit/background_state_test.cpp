/*
 * Takes update::BackgroundUpdateState through one check cycle with the interval cut to 50 ms: a
 * fresh state is not due, 80 ms later it is, and a running check blocks another.
 */
#include <gtest/gtest.h>

#include <thread>

#include "app/timings.hpp"
#include "update/background_checker.hpp"

namespace {

TEST(BackgroundUpdateState, ChecksOnlyAfterAWholeIntervalSinceTheLastAttempt) {
    app::Timings short_interval;
    short_interval.log_write_delay = std::chrono::milliseconds(0);
    short_interval.check_interval = std::chrono::milliseconds(50);
    app::set_timings(short_interval);

    update::BackgroundUpdateState state;
    EXPECT_FALSE(state.should_check());
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    EXPECT_TRUE(state.should_check());
    state.set_checking(true);
    EXPECT_FALSE(state.should_check());
    state.set_checking(false);
    // Ending a check does not make the next one due at once.
    EXPECT_FALSE(state.should_check());
}

}  // namespace
