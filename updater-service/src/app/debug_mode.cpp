/*
 * Runs the updater in a terminal: starts the background checker, installs a Ctrl+C handler, then
 * serves the debug endpoint on the calling thread. Ctrl+C sets an event that is passed to the
 * server; when the server returns, the exit code is 0.
 */
#include "app/debug_mode.hpp"

#include <atomic>
#include <memory>

#include "app/log.hpp"
#include "app/service_config.hpp"
#include "platform/console_signals.hpp"
#include "platform/local_socket.hpp"
#include "servers/debug_pipe_server.hpp"
#include "update/background_checker.hpp"

namespace app {
namespace {

// The Ctrl+C channel: its receiving end is gone once the debug server has returned.
struct CtrlCChannel {
    platform::WakeEvent event;
    std::atomic<bool> receiver_gone{false};
};

}  // namespace

int run_debug_mode() {
    print_and_log("Starting in standalone debug mode (not as a service)");
    print_line("Running standalone debug main");
    auto config = build_service_config();
    auto state = std::make_shared<update::BackgroundUpdateState>();
    update::spawn_background_checker(config, state);
    print_line("Creating runtime for standalone debug mode");

    // Static, because nothing here removes the handler, which may still touch the channel after
    // this function has returned.
    static CtrlCChannel ctrl_c;
    const auto installed = platform::install_ctrl_c_handler([] {
        print_line("Ctrl+C received, shutting down...");
        if (ctrl_c.receiver_gone.load()) {
            print_error_line("Failed to send exit signal: sending on a closed channel");
            return;
        }
        ctrl_c.event.set();
    });
    if (!installed.ok()) {
        print_error_line("Failed to set Ctrl+C handler: " + installed.error());
        return 101;
    }
    servers::debug_pipe_server(ctrl_c.event);
    // From here a further Ctrl+C only prints an error instead of setting an event nobody waits
    // for.
    ctrl_c.receiver_gone.store(true);
    print_line("Standalone debug mode exiting");
    return 0;
}

}  // namespace app
