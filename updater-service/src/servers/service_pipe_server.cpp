/*
 * Creates the pipe endpoint, accepts clients in a single loop and passes each one to the
 * connection table, whose handler reads one request, processes it and writes one reply. A monitor
 * thread turns a stop message, or a closed stop channel, into a wake event that interrupts the
 * accept wait. After the loop the connected clients are finished first, then the listener is
 * released, and only then is the completion fulfilled. Failure to create the endpoint skips all of
 * this and drops the completion, which run_ipc_server takes as its cue to fall back.
 */
#include "servers/service_pipe_server.hpp"

#include <thread>

#include "app/log.hpp"
#include "app/timings.hpp"
#include "core/debug_text/debug_text.hpp"
#include "core/pipe_paths/pipe_paths.hpp"
#include "core/utf8/utf8.hpp"
#include "platform/local_socket.hpp"
#include "platform/names.hpp"
#include "protocol/request_reader.hpp"
#include "protocol/response_writer.hpp"
#include "requests/process_request.hpp"
#include "servers/accept_loop.hpp"
#include "servers/client_connection.hpp"
#include "servers/connection_table.hpp"

namespace servers {
namespace {

using app::Level;
using app::log_message;
using debug_text::controls_escaped;

// "Windows API" on Windows, "Unix socket API" on Linux.
std::string api() { return std::string(platform::pipe_api_name()); }

// Bridges the channel to an event, since the accept call waits on a WakeEvent and not on a
// channel.
void start_exit_monitor(std::shared_ptr<common::Channel<StopMessage>> pipe_stop,
                        std::shared_ptr<platform::WakeEvent> stop_notice) {
    std::thread([pipe_stop, stop_notice] {
        if (pipe_stop->receive()) app::print_and_log("Exit signal received for " + api() + " pipe server");
        else app::print_and_log("Exit channel closed for " + api() + " pipe server");
        stop_notice->set();
    }).detach();
}

// Writes one reply whether or not the text parses: a parse failure is answered with an error
// response built from the parser's message. Write failures are logged and not returned, so
// serve_client goes on to finish the connection in either case.
void answer(platform::LocalConnection& connection, const std::string& text) {
    const auto limit = app::timings().client_io_timeout;
    auto parsed = protocol::parse_request_text(text);
    if (!parsed.ok()) {
        log_message("Failed to parse request: " + controls_escaped(parsed.error()), Level::Warning);
        const std::string reply = protocol::serialize_response(protocol::parse_error_response(parsed.error()));
        log_message("Service pipe sending error response: " + controls_escaped(reply));
        if (auto written = connection.write_all(reply, limit); written.ok()) {
            log_message("Successfully wrote error response (" + std::to_string(reply.size()) + " bytes)");
        } else {
            log_message("Failed to write error response: Error " + written.error(), Level::Warning);
        }
        return;
    }
    log_message("Successfully parsed request");
    // The request is processed to its end here, in this client's handler, before anything is
    // written back. The client I/O limit covers the write, not the processing.
    const std::string reply = protocol::serialize_response(requests::process_request_sync(std::move(parsed).value()));
    log_message("Service pipe sending response (" + std::to_string(reply.size()) +
                " bytes): " + controls_escaped(reply));
    if (auto written = connection.write_all(reply, limit); written.ok()) {
        log_message("Service pipe sent response successfully (" + std::to_string(reply.size()) + " bytes)");
    } else {
        log_message("Failed to send response via service pipe: Error " + written.error(), Level::Warning);
    }
}

void serve_client(platform::LocalConnection accepted, ConnectionPlace& place, int client_number) {
    // Logged here rather than by the accept loop, whose pauses would hold up the next client.
    log_message("Client " + std::to_string(client_number) + " connected to service pipe");
    {
        platform::LocalConnection connection = std::move(accepted);  // disconnected at the end of this block
        log_message("Attempting to read from client pipe...");
        const auto request = read_request(connection, place);
        if (!request.ok()) {
            // Three outcomes are kept apart: a failed read, a successful read of nothing, and a
            // request. Only the last one gets a reply.
            log_message(std::string(platform::read_call_name()) + " failed: Error " + request.error(), Level::Warning);
        } else if (request.value().empty()) {
            log_message(std::string(platform::read_call_name()) +
                        " succeeded but read 0 bytes (client might have disconnected)");
        } else {
            // Invalid UTF-8 does not stop the request here; the lossy text goes to the parser,
            // which decides. The size logged below is that of the raw bytes, which can differ from
            // the length of the converted text.
            const std::string text = utf8::to_lossy(request.value());
            log_message("Service pipe received request (" + std::to_string(request.value().size()) + " bytes)");
            log_message("Request data: " + controls_escaped(text));
            answer(connection, text);
            // Runs after the reply, with its own client I/O limit, and before the block's end
            // destroys the connection.
            connection.finish(app::timings().client_io_timeout);
        }
    }
    log_message("Client disconnected from service pipe");
}

}  // namespace

core::Status service_pipe_server(std::string_view pipe_path, std::shared_ptr<common::Channel<StopMessage>> pipe_stop,
                                 std::promise<void> completion, std::shared_ptr<EndpointClaim> claim) {
    app::print_and_log("Attempting direct " + api() + " pipe creation for service pipe: " +
                       pipe_paths::socket_path_for_pipe(pipe_path).value_or(std::string(pipe_path)));
    auto created = platform::LocalListener::create(pipe_path);
    if (!created.ok()) {
        app::print_and_log("Failed to create service pipe with direct " + api() + ": " + created.error());
        // The claim hears the reason before the return destroys the unfulfilled promise and wakes
        // the waiting IPC task.
        claim->refused(created.error());
        log_message("Falling back to local socket approach for service pipe");
        return core::fail(created.error());
    }
    auto listener = std::move(created).value();
    claim->served();
    auto stop_notice = std::make_shared<platform::WakeEvent>();
    // If the monitor thread cannot be created, std::system_error leaves this function and the
    // completion is destroyed unfulfilled.
    start_exit_monitor(pipe_stop, stop_notice);

    ConnectionTable table;
    int client_number = 0;
    const auto admit = [&](platform::LocalConnection connection) {
        // The handler captures this copy, not client_number itself, which moves on as further
        // clients are admitted.
        const int number = ++client_number;
        table.admit(std::move(connection), [number](platform::LocalConnection accepted, ConnectionPlace& place) {
            serve_client(std::move(accepted), place, number);
        });
    };
    while (true) {
        // Written without the log pause: each pause here would hold up every client queued behind.
        app::print_line("Service pipe waiting for client connection...");
        auto accepted = listener->accept(std::chrono::milliseconds(-1), stop_notice.get());
        // Tested before the connection, because a wake-up brings no client and must not be logged
        // as a failed accept.
        if (accepted.woken) {
            log_message("Exit signal received from monitoring thread");
            break;
        }
        // The pause after a failed accept keeps a lasting error from spinning the loop. It waits
        // on the stop notice instead of sleeping, so a stop cuts it short.
        if (!accepted.connection) {
            log_message("Failed to connect client to service pipe: Error " + accepted.error, Level::Warning);
            (void)stop_notice->wait_for(app::timings().connect_retry_delay);
            continue;
        }
        admit(std::move(*accepted.connection));
    }
    // Clients already connected get their answers; new ones no longer find the endpoint.
    finish_serving(*listener, table, admit, app::timings().client_io_timeout);
    // Released before the completion is fulfilled, so that whoever waits on it continues only
    // after the listener is gone.
    listener.reset();
    log_message(api() + " service pipe closed");
    completion.set_value();
    return core::Done{};
}

}  // namespace servers
