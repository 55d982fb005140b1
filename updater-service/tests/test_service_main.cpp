// The service program built for tests: the test signing key is built in, and durations
// can be shortened through QUORVELANT_TEST_TIMINGS ("installer_poll_interval=50ms,...").
// The deployed program never reads that variable.
#include <cstdio>
#include <cstdlib>

#include "app/program_main.hpp"
#include "app/timings.hpp"

int main(int argc, char** argv) {
    if (const char* overrides = std::getenv("QUORVELANT_TEST_TIMINGS")) {
        app::Timings timings;
        if (!app::apply_timing_overrides(timings, overrides)) {
            std::fprintf(stderr, "bad QUORVELANT_TEST_TIMINGS: %s\n", overrides);
            return 2;
        }
        app::set_timings(timings);
    }
    const int code = app::program_main(argc, argv);
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}
