#pragma once
// Reading a request and serving one connection of a fallback listener.
// A request ends at the end of the first complete JSON document, at the end of the stream,
// or at 16,384 bytes, whichever comes first, however many writes it arrives in; the read is
// time-limited (the desktop client never ends its side before reading the reply).
#include "core/result/result.hpp"
#include "platform/local_socket.hpp"
#include "servers/connection_table.hpp"

namespace servers {

inline constexpr std::size_t REQUEST_READ_LIMIT = 16384;

// The request's bytes; empty when the client ended its side without sending any. Out of
// time with part of a request, that part. Until its first bytes the client gives way when
// its place is wanted (a failure).
core::Result<std::string> read_request(platform::LocalConnection& connection, ConnectionPlace& place);

// Read the request, answer, close.
core::Status handle_client_connection(platform::LocalConnection connection, ConnectionPlace& place);

}  // namespace servers
