/*
 * Runs the service pipe server on a thread of its own and, when that server gives up its
 * completion promise unfulfilled, listens on the local socket from the calling thread instead. A
 * stop passes from the exit channel through a watcher thread into the exit flag, and from there
 * through a forwarder thread into the pipe server's stop queue. The fallback accept loop is given
 * the same exit flag, so one stop signal reaches whichever server is running. The helper threads
 * are detached and share their channels and events through shared pointers.
 */
#include "servers/ipc_server.hpp"

#include <future>
#include <system_error>
#include <thread>

#include "app/log.hpp"
#include "app/service_config.hpp"
#include "app/timings.hpp"
#include "core/pipe_paths/pipe_paths.hpp"
#include "platform/local_socket.hpp"
#include "platform/names.hpp"
#include "servers/accept_loop.hpp"
#include "servers/client_connection.hpp"

namespace servers {
namespace {

using app::print_line;

void start_exit_watcher(std::shared_ptr<common::Channel<StopMessage>> exit_signal,
                        std::shared_ptr<platform::WakeEvent> exit_flag) {
    // The pointers are captured by value because the detached thread can outlive the call that
    // started it, for example when run_ipc_server returns early with an error.
    std::thread([exit_signal, exit_flag] {
        // A closed channel counts as a stop too: only the printed text differs, and the flag is
        // set either way.
        print_line(exit_signal->receive() ? "Exit signal received" : "Exit channel closed");
        exit_flag->set();
    }).detach();
}

void start_pipe_stop_forwarder(std::shared_ptr<platform::WakeEvent> exit_flag,
                               std::shared_ptr<common::Channel<StopMessage>> pipe_stop) {
    std::thread([exit_flag, pipe_stop] {
        exit_flag->wait();
        pipe_stop->send(StopMessage{});
        pipe_stop->close_sender();
    }).detach();
}

void start_service_pipe_thread(std::shared_ptr<common::Channel<StopMessage>> pipe_stop, std::promise<void> completion,
                               std::shared_ptr<EndpointClaim> claim) {
    // The lambda is mutable so that the promise can be moved on into the server. If the promise is
    // destroyed without a value, the future becomes ready with a broken-promise error.
    std::thread([pipe_stop, completion = std::move(completion), claim]() mutable {
        // An exception leaving a thread's function would end the whole process through
        // std::terminate.
        try {
            (void)service_pipe_server(app::SERVICE_PIPE_PATH, pipe_stop, std::move(completion), claim);
        } catch (const std::system_error&) {
            // The exit monitor could not start: the completion is dropped unsent.
        }
    }).detach();
}

// True when the service pipe server closed normally, false when it could not serve. One
// still serving after the completion wait serves until the stop, and the IPC task lasts as
// long, so that a stop waits for the clients it is answering. The sending end of the pipe
// stop queue kept until then is released either way.
bool service_pipe_closed_normally(std::future<void>& completion, common::Channel<StopMessage>& pipe_stop) {
    // Ready means either a fulfilled or a broken promise, so a server that failed early ends this
    // wait before the time is up. The two cases are told apart by get() below.
    const bool ended = completion.wait_for(app::timings().completion_wait) == std::future_status::ready;
    pipe_stop.close_sender();
    if (!ended) completion.wait();
    try {
        // A broken promise is rethrown here as std::future_error, which is the signal for the
        // fallback.
        completion.get();
        return true;
    } catch (const std::future_error&) {
        return false;
    }
}

}  // namespace

core::Status run_ipc_server(std::shared_ptr<common::Channel<StopMessage>> exit_signal,
                            std::shared_ptr<EndpointClaim> claim) {
    auto exit_flag = std::make_shared<platform::WakeEvent>();
    start_exit_watcher(exit_signal, exit_flag);

    const auto socket_path = pipe_paths::socket_path_for_pipe(app::SERVICE_SOCKET_NAME);
    if (!socket_path) return core::fail("invalid local socket name " + std::string(app::SERVICE_SOCKET_NAME));
    print_line("Starting local socket updater service on " + *socket_path);

    std::promise<void> completion_sender;
    auto completion = completion_sender.get_future();
    auto pipe_stop = std::make_shared<common::Channel<StopMessage>>(2);
    start_pipe_stop_forwarder(exit_flag, pipe_stop);
    try {
        // When this thread cannot be created the task fails at once, without trying the fallback
        // listener.
        start_service_pipe_thread(pipe_stop, std::move(completion_sender), claim);
    } catch (const std::system_error& error) {
        return core::fail(error.what());
    }
    // Blocks until the pipe server has either ended on a stop or dropped its promise.
    const bool closed_normally = service_pipe_closed_normally(completion, *pipe_stop);
    if (closed_normally) {
        print_line(std::string(platform::pipe_api_name()) + " pipe server exited normally");
        return core::Done{};
    }
    print_line(std::string(platform::pipe_api_name()) + " pipe server failed, falling back to local socket approach");
    print_line(platform::listener_access_line());
    print_line("Listener will be created at: " + *socket_path);
    // The service pipe server has already taken over any leftover endpoint.
    auto listener = platform::LocalListener::create(app::SERVICE_SOCKET_NAME, false);
    if (!listener.ok()) {
        app::print_error_line("Failed to create IPC listener: " + listener.error());
        return core::fail(listener.error());
    }
    // Reported only once the listener exists, because from here on clients can connect.
    claim->served();
    print_line("IPC listener created");
    print_line("IPC server listening on local socket");
    run_accept_loop(*listener.value(), *exit_flag, {"", "Client connection received", "Error accepting connection: "},
                    [](platform::LocalConnection connection, ConnectionPlace& place) {
                        // A failed connection is only reported; the handler returns normally.
                        const auto handled = handle_client_connection(std::move(connection), place);
                        if (!handled.ok()) app::print_error_line("Error handling connection: " + handled.error());
                    });
    print_line("IPC server exiting");
    return core::Done{};
}

void ipc_task(std::shared_ptr<common::Channel<StopMessage>> exit_signal, std::shared_ptr<EndpointClaim> claim) {
    // claim is passed as a copy because it is needed again below, while exit_signal is handed
    // over.
    const auto outcome = run_ipc_server(std::move(exit_signal), claim);
    // Called on both outcomes, so the claim also gets an answer on paths that returned before any
    // other report, such as an invalid socket name.
    claim->refused(outcome.ok() ? "the IPC server ended" : outcome.error());
    if (outcome.ok()) {
        app::print_and_log("IPC server completed successfully");
    } else {
        app::print_error_and_log("IPC server failed: " + outcome.error());
    }
}

}  // namespace servers
