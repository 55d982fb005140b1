/*
 * Runs debug mode along one of two roads. The direct one creates the debug pipe, answers a single
 * client with an echo and keeps that connection open until Ctrl+C. If the pipe cannot be created
 * or its client fails to connect, control moves to a second listener, whose accept loop gives each
 * connection the full request handling. Both roads watch the same Ctrl+C event, which must outlive
 * them.
 */
#include "servers/debug_pipe_server.hpp"

#include <cstdio>
#include <memory>
#include <thread>

#include "app/log.hpp"
#include "app/service_config.hpp"
#include "core/debug_text/debug_text.hpp"
#include "core/pipe_paths/pipe_paths.hpp"
#include "core/utf8/utf8.hpp"
#include "platform/names.hpp"
#include "protocol/response_writer.hpp"
#include "servers/accept_loop.hpp"
#include "servers/client_connection.hpp"

namespace servers {
namespace {

using app::print_line;

std::string api() { return std::string(platform::pipe_api_name()); }

// The pipe's name on Windows, its socket's path on Linux.
std::string endpoint_name(std::string_view pipe_path) {
    // Where the path has no socket form, it is shown unchanged.
    return pipe_paths::socket_path_for_pipe(pipe_path).value_or(std::string(pipe_path));
}

// The cast shows the handle's bits, not its sign: 26 becomes 0x1a, and -1 becomes 0xffffffff with
// a 32-bit int.
std::string hex_handle(int handle) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "0x%x", static_cast<unsigned>(handle));
    return buffer;
}

void serve_debug_client(platform::LocalConnection& connection, const platform::WakeEvent& ctrl_c) {
    print_line("Debug pipe server trying to read from client...");
    // A single read is the whole request here: nothing is gathered from later writes, and no end
    // of document is looked for. The wait has no time limit, so Ctrl+C is what ends it when the
    // client stays silent.
    const auto request = connection.read_once(DEBUG_READ_LIMIT, std::chrono::milliseconds(-1), &ctrl_c);
    if (ctrl_c.is_set()) return;  // Ctrl+C ends the wait for the request at once
    if (!request.ok()) {
        print_line(
            "Debug pipe server " + std::string(platform::read_call_name()) + " failed. Error: " + request.error(),
            app::Level::Warning);
    } else if (request.value().empty()) {
        print_line("Debug pipe server " + std::string(platform::read_call_name()) +
                   " succeeded but read 0 bytes (client might have disconnected).");
    } else {
        // Decoded leniently because the text goes into both the log and a JSON reply; the byte
        // count above it is still that of the raw request.
        const std::string text = utf8::to_lossy(request.value());
        print_line("Debug pipe server received " + std::to_string(request.value().size()) +
                   " bytes: " + debug_text::controls_escaped(text));
        const std::string reply = debug_pong_reply(text);
        print_line("Debug pipe server sending response: " + debug_text::controls_escaped(reply));
        if (auto written = connection.write_all(reply, std::chrono::milliseconds(-1)); written.ok()) {
            print_line("Debug pipe server sent response successfully.");
        } else {
            print_line("Debug pipe server failed to send response. Error: " + written.error(), app::Level::Warning);
        }
    }
}

void debug_local_socket_server(const platform::WakeEvent& ctrl_c) {
    // The path serves as a check of the name and as text for the messages; the listener itself is
    // created from the name.
    const auto path = pipe_paths::socket_path_for_pipe(app::DEBUG_SOCKET_NAME);
    if (!path) {
        app::print_error_line("IPC server failed: invalid local socket name");
        return;
    }
    print_line("Debug mode: Starting local socket service on " + *path);
    print_line("Debug socket name: " + *path);
    print_line("Checking for existing pipe at: " + endpoint_name(app::DEBUG_PIPE_PATH));
    print_line("Attempted to clean up any existing pipe (errors are normal if none exists)");
    print_line(platform::listener_access_line());
    print_line("Listener will be created at: " + *path);
    auto listener = platform::LocalListener::create(app::DEBUG_SOCKET_NAME);
    if (!listener.ok()) {
        app::print_error_line("Failed to create debug listener: " + listener.error());
        app::print_error_line("IPC server failed: " + listener.error());
        return;
    }
    print_line("Successfully created debug IPC listener");
    print_line("Debug IPC server listening on local socket");

    // Shared with the thread below, which may still be inside set() when the accept loop has
    // already woken and this function returns. A plain local could be destroyed under it.
    auto exit_flag = std::make_shared<platform::WakeEvent>();
    std::thread([&ctrl_c, exit_flag] {
        ctrl_c.wait();
        print_line("Exit signal received");
        exit_flag->set();
    }).detach();
    // Returns only once the exit flag is set and the connected clients have had their time to
    // finish.
    run_accept_loop(*listener.value(), *exit_flag,
                    {"Debug server waiting for connections...", "Client connection received in debug mode",
                     "Error accepting connection in debug mode: "},
                    [](platform::LocalConnection connection, ConnectionPlace& place) {
                        print_line("Handling connection in debug mode");
                        // A failure ends this connection only; it is printed, and the loop goes on
                        // accepting.
                        const auto handled = handle_client_connection(std::move(connection), place);
                        if (handled.ok()) print_line("Connection handled successfully in debug mode");
                        else app::print_error_line("Error handling connection in debug mode: " + handled.error());
                    });
    print_line("IPC server completed successfully");
}

}  // namespace

// The request is embedded as a JSON string, not as nested JSON. For the request {"a":1} the
// message ends in Received: {\"a\":1}, so quotes in the request cannot end the string early. The
// opening literal stops before the value because append_json_string writes the surrounding quotes
// too.
std::string debug_pong_reply(std::string_view request_text) {
    std::string reply = R"({"success":true,"message":)";
    protocol::append_json_string(reply, "Pong from debug pipe server! Received: " + std::string(request_text));
    reply += '}';
    return reply;
}

void debug_pipe_server(const platform::WakeEvent& ctrl_c) {
    print_line("Starting IPC server in standalone debug mode");
    print_line("Attempting direct " + api() + " pipe creation");
    auto created = platform::LocalListener::create(app::DEBUG_PIPE_PATH);
    if (!created.ok()) {
        print_line("Failed to create pipe with direct " + api() + ": " + created.error(), app::Level::Warning);
        debug_local_socket_server(ctrl_c);
        return;
    }
    auto listener = std::move(created).value();
    print_line("Successfully created pipe with " + api() + "!");
    print_line(std::string(platform::listener_handle_label()) + ": " + hex_handle(listener->native_handle()));
    print_line("Debug mode using pipe: " + endpoint_name(app::DEBUG_PIPE_PATH));
    print_line("Waiting for client to connect to debug pipe...");
    // Three outcomes are told apart: woken by Ctrl+C goes straight to the closing message, no
    // connection leads to the fallback, and a connection is served.
    auto accepted = listener->accept(std::chrono::milliseconds(-1), &ctrl_c);
    if (!accepted.woken) {
        if (!accepted.connection) {
            print_line("Client failed to connect to debug pipe: Error " + accepted.error, app::Level::Warning);
            // Gives up the pipe's endpoint before the fallback sets up its own listener, since
            // that call lasts until Ctrl+C.
            listener.reset();
            debug_local_socket_server(ctrl_c);
            return;
        }
        print_line("Client connected successfully to debug pipe!");
        // One client only: later clients find no endpoint and move on to the service pipe
        // instead of waiting in the queue for an answer that never comes.
        listener.reset();
        // Passed by reference, so the connection stays owned by accepted and open after the reply,
        // until this function returns.
        serve_debug_client(*accepted.connection, ctrl_c);
        // Ctrl+C may already have ended the read above; then there is nothing left to wait for.
        if (!ctrl_c.is_set()) {
            print_line("Debug pipe interaction complete. Waiting for Ctrl+C to exit server...");
            ctrl_c.wait();
        }
    }
    print_line("Ctrl+C received. Disconnecting client and closing debug pipe.");
}

}  // namespace servers
