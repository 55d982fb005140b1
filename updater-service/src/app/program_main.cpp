/*
 * Picks what the process does from its first argument: a short answer, debug mode or service mode.
 * Answers come before any signal setup and before either mode starts.
 */
#include "app/program_main.hpp"

#include <cstdio>
#include <string>
#include <string_view>

#include "app/debug_mode.hpp"
#include "app/service_config.hpp"
#include "app/service_mode.hpp"
#include "platform/console_signals.hpp"

namespace app {
namespace {

constexpr std::string_view usage =
    "Usage: quorvelant-updater-service [--debug | --help | --version]\n"
    "\n"
    "The Jexa Helpdesk updater service. Started by the service manager, it answers the\n"
    "desktop program's update requests on its local endpoint, checks for updates in the\n"
    "background and installs signed updates.\n"
    "\n"
    "  --debug    run in a terminal, answering the debug endpoint; Ctrl+C ends it\n"
    "  --help     show this text\n"
    "  --version  show the version\n"
    "\n"
    "UPDATE_ENDPOINT overrides the update endpoint.\n";

// --help and --version answer at once: no service manager, no endpoint.
bool answers_at_once(std::string_view argument) {
    if (argument == "--help") {
        std::fwrite(usage.data(), 1, usage.size(), stdout);
        return true;
    }
    if (argument == "--version") {
        // Joined first so the line goes out in one write.
        const std::string line = "quorvelant-updater-service " + std::string(SERVICE_VERSION) + "\n";
        std::fwrite(line.data(), 1, line.size(), stdout);
        return true;
    }
    return false;
}

}  // namespace

int program_main(int argc, char** argv) {
    // Only argv[1] is looked at: --debug --help runs debug mode, and an unknown argument falls
    // through to service mode. The test on argc covers a start with no arguments.
    if (argc >= 2 && answers_at_once(argv[1])) return 0;
    // Comes before both modes, since each of them starts threads.
    platform::prepare_process_signals();
    if (argc >= 2 && std::string_view(argv[1]) == "--debug") return run_debug_mode();
    return run_service_mode();
}

}  // namespace app
