/*
 * Takes one client from its first byte to the reply: the request is collected, parsed, processed
 * and answered on the calling thread. The connection's place links the reading to the connection
 * table, which may ask a silent client to leave but lets one that has spoken finish. Failed reads
 * and writes are returned as errors, while a request that does not parse still gets a reply and
 * counts as handled.
 */
#include "servers/client_connection.hpp"

#include <chrono>

#include "app/log.hpp"
#include "app/timings.hpp"
#include "core/debug_text/debug_text.hpp"
#include "core/utf8/utf8.hpp"
#include "protocol/document_end.hpp"
#include "protocol/request_reader.hpp"
#include "protocol/response_writer.hpp"
#include "requests/process_request.hpp"

namespace servers {

using app::log_message;
using std::chrono::steady_clock;

core::Result<std::string> read_request(platform::LocalConnection& connection, ConnectionPlace& place) {
    std::string request;
    protocol::DocumentEndScanner scanner;
    // One deadline for the whole request, not one per read, so a client sending a byte at a time
    // cannot extend it.
    const auto deadline = steady_clock::now() + app::timings().client_io_timeout;
    while (request.size() < REQUEST_READ_LIMIT) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - steady_clock::now());
        if (left.count() <= 0) break;
        // The event is watched only while nothing has arrived. After the first bytes a late wish
        // for the place no longer interrupts the read.
        const platform::WakeEvent* give_way = request.empty() ? &place.give_way() : nullptr;
        // Asks for no more than the room left: with 16,000 bytes collected, at most 384 more.
        auto chunk = connection.read_once(REQUEST_READ_LIMIT - request.size(), left, give_way);
        if (!chunk.ok()) {
            // Out of time with part of a request: answer what arrived.
            if (!request.empty()) break;
            if (place.give_way().is_set()) return core::fail("gave way to other clients before sending anything");
            return core::fail(chunk.error());
        }
        // An empty chunk is the end of the stream; whatever came before it is the request.
        if (chunk.value().empty()) break;
        place.spoke();
        request += chunk.value();
        // The scanner gets only the new chunk and keeps its state between calls, so a document
        // split over several reads is still recognised. Without this stop, a client waiting for
        // its reply would hold the read until the deadline.
        if (scanner.feed(chunk.value())) break;
    }
    return request;
}

core::Status handle_client_connection(platform::LocalConnection connection, ConnectionPlace& place) {
    log_message("Handling new client connection");
    const auto request = read_request(connection, place);
    if (!request.ok()) {
        log_message("Error reading from client: " + request.error(), app::Level::Warning);
        return core::fail(request.error());
    }
    const std::string& bytes = request.value();
    if (bytes.empty()) {
        log_message("Client disconnected without sending data");
        return core::Done{};
    }
    log_message("Read " + std::to_string(bytes.size()) + " bytes from client");
    // Bytes that are not valid UTF-8 are left out of the log, where only their count appears.
    if (utf8::is_valid(bytes)) log_message("Request data: " + debug_text::controls_escaped(bytes));

    protocol::ServiceResponse reply;
    auto parsed = protocol::parse_request_bytes(bytes);
    if (!parsed.ok()) {
        log_message("Failed to parse request: " + debug_text::controls_escaped(parsed.error()), app::Level::Warning);
        reply = protocol::parse_error_response(parsed.error());
    } else {
        log_message("Successfully parsed request");
        reply = requests::process_request_sync(std::move(parsed).value());
    }
    const std::string reply_bytes = protocol::serialize_response(reply);
    log_message("Writing " + std::to_string(reply_bytes.size()) + " bytes of response data");
    // Writing gets a time limit of its own, however long the read took.
    if (auto written = connection.write_all(reply_bytes, app::timings().client_io_timeout); !written.ok()) {
        log_message("Failed to send response: " + written.error(), app::Level::Warning);
        return core::fail(written.error());
    }
    log_message("Response sent successfully");
    connection.finish(app::timings().client_io_timeout);
    return core::Done{};
}

}  // namespace servers
