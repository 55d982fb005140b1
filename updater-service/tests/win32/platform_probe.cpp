// Runs single platform operations of the service under Wine for the tests:
//   platform_probe installed-version
//   platform_probe processes
//   platform_probe install <url> <signature file> <with /ST: 0|1>
// The first prints the version or the error, the second the image name of every running
// process, one a line; the third runs the download (from the known update hosts only),
// verification and installer of version 9.9.9 with the timings of QUORVELANT_TEST_TIMINGS
// and prints "result: ..." last.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/service_config.hpp"
#include "app/timings.hpp"
#include "platform/installed_version.hpp"
#include "platform/processes.hpp"
#include "update/download_install.hpp"
#include "update/update_hosts.hpp"

namespace {

std::string read_file(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (const char* overrides = std::getenv("QUORVELANT_TEST_TIMINGS")) {
        app::Timings timings;
        if (!app::apply_timing_overrides(timings, overrides)) return 2;
        app::set_timings(timings);
    }
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "installed-version") {
        const auto version = platform::read_installed_version();
        std::printf("%s\n", version.ok() ? ("version: " + version.value()).c_str() : ("error: " + version.error()).c_str());
        return 0;
    }
    if (command == "processes") {
        for (const auto& name : platform::running_image_names()) std::printf("%s\n", name.c_str());
        return 0;
    }
    if (command == "install" && argc == 5) {
        const auto result = update::download_and_install_update(
            argv[2], "9.9.9", read_file(argv[3]), std::string(app::UPDATE_PUBLIC_KEY), std::string(argv[4]) == "1",
            update::service_update_hosts());
        std::printf("result: %s\n", result.ok() ? "ok" : result.error().c_str());
        return 0;
    }
    std::fprintf(stderr, "usage: platform_probe installed-version | processes | install <url> <signature file> <0|1>\n");
    return 64;
}
