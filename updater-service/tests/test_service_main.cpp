// The service program built for tests: the test signing key is built in, and durations
// can be shortened through QUORVELANT_TEST_TIMINGS ("installer_poll_interval=50ms,..."),
// and QUORVELANT_TEST_DESKTOP_NAMES ("a,b") replaces the desktop program's process names.
// The deployed program never reads these variables.
#include <cstdio>
#include <cstdlib>

#include "app/program_main.hpp"
#include "app/timings.hpp"
#include "platform/names.hpp"

#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (const char* overrides = std::getenv("QUORVELANT_TEST_TIMINGS")) {
        app::Timings timings;
        if (!app::apply_timing_overrides(timings, overrides)) {
            std::fprintf(stderr, "bad QUORVELANT_TEST_TIMINGS: %s\n", overrides);
            return 2;
        }
        app::set_timings(timings);
    }
    if (const char* names = std::getenv("QUORVELANT_TEST_DESKTOP_NAMES")) {
        std::vector<std::string> list;
        std::stringstream items(names);
        for (std::string name; std::getline(items, name, ',');) list.push_back(name);
        platform::set_desktop_process_names(list);
    }
    const int code = app::program_main(argc, argv);
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}
