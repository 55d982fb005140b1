/*
 * Runs the updater under the platform's service host. The dispatcher calls run_service, which
 * registers the control handler, reports the running state, and starts the background checker and
 * the IPC thread. It then waits on a channel that the handler feeds, and on Stop signals the IPC
 * task, waits a limited time and reports stopped. The control handler has to be registered before
 * any state is reported.
 */
#include "app/service_mode.hpp"

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "app/log.hpp"
#include "app/service_config.hpp"
#include "app/timings.hpp"
#include "common/channel.hpp"
#include "platform/service_host.hpp"
#include "servers/endpoint_claim.hpp"
#include "servers/ipc_server.hpp"
#include "update/background_checker.hpp"

namespace app {
namespace {

namespace host = platform::service_host;
using servers::StopMessage;

// Set when the start failed because the endpoint could not be served; the exit code says so.
std::atomic<bool> start_refused{false};

// Runs the IPC task on a thread of its own; `finished` becomes ready when it ends.
std::shared_future<void> start_ipc_task(std::shared_ptr<common::Channel<StopMessage>> exit_signal,
                                        std::shared_ptr<servers::EndpointClaim> claim) {
    // The thread is detached and may outlive run_service, so it shares ownership of the signal,
    // the claim and the promise instead of holding references.
    auto done = std::make_shared<std::promise<void>>();
    std::shared_future<void> finished = done->get_future().share();
    std::thread([exit_signal, claim, done] {
        servers::ipc_task(exit_signal, claim);
        done->set_value();
    }).detach();
    return finished;
}

// Sends the stop and waits at most ipc_shutdown_limit. The task may still be running on return,
// since the result of the wait is ignored.
void stop_ipc(common::Channel<StopMessage>& exit_signal, const std::shared_future<void>& ipc_finished, bool with_lines) {
    exit_signal.send(StopMessage{});
    if (with_lines) log_message("Stop signal sent to IPC server.");
    (void)ipc_finished.wait_for(timings().ipc_shutdown_limit);
    if (with_lines) log_message("IPC server runtime shutdown.");
}

void error_ending(const host::DispatchFailure& failure) {
    print_error_and_log("Service stopped with an error: " + failure.debug_description);
}

void run_service() {
    print_and_log("Service main function started");
    auto controls = std::make_shared<common::Channel<host::Control>>();
    // On Windows this runs on the dispatcher's thread, so it only logs and passes the control on
    // through the channel. It captures the shared pointer because the host keeps the handler after
    // run_service has ended.
    const auto registered = host::register_control_handler([controls](host::Control control) {
        if (control == host::Control::Stop) {
            print_and_log("Received stop control event");
            controls->send(control);
            controls->close_sender();
        } else {
            print_and_log("Received interrogate control event");
            controls->send(control);
        }
        return true;
    });
    if (!registered.ok()) {
        print_error_line("Failed to register service control handler: " + registered.error());
        return;
    }
    print_and_log("Successfully registered service control handler");
    auto config = build_service_config();
    auto state = std::make_shared<update::BackgroundUpdateState>();
    // Two orders exist: where this is false, running is reported at once; where it is true, only
    // after the claim on the endpoint has succeeded, so a refused endpoint never shows as running.
    const bool running_once_serving = host::reports_running_once_serving();
    if (!running_once_serving) {
        if (auto failed = host::report_running()) return error_ending(*failed);
    }

    update::spawn_background_checker(config, state);
    log_message("Background update checker started by run_service.");
    auto exit_signal = std::make_shared<common::Channel<StopMessage>>();
    auto claim = std::make_shared<servers::EndpointClaim>();
    const auto ipc_finished = start_ipc_task(exit_signal, claim);
    if (running_once_serving) {
        if (const auto refusal = claim->wait()) {
            print_error_and_log("Failed to start service: " + *refusal);
            // run_service returns nothing, so the refusal reaches run_service_mode through this
            // flag and turns exit code 0 into 1.
            start_refused.store(true);
            return;
        }
        if (auto failed = host::report_running()) {
            stop_ipc(*exit_signal, ipc_finished, false);
            return error_ending(*failed);
        }
    }

    while (true) {
        const auto control = controls->receive();
        if (!control || *control == host::Control::Stop) break;
        // An interrogation is answered by reporting the running state again.
        if (auto failed = host::report_running()) {
            stop_ipc(*exit_signal, ipc_finished, false);
            return error_ending(*failed);
        }
    }
    stop_ipc(*exit_signal, ipc_finished, true);
    if (auto failed = host::report_stopped()) return error_ending(*failed);
    print_and_log("Service stopped normally");
}

}  // namespace

int run_service_mode() {
    print_and_log("Starting " + std::string(SERVICE_NAME) + " service");
    const auto failure = host::run_dispatcher(run_service);
    if (!failure) return start_refused.load() ? 1 : 0;
    print_error_and_log("Failed to start service: " + failure->description);
    print_error_line("Error: " + failure->debug_description);
    return 1;
}

}  // namespace app
