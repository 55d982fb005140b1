#pragma once
// Serves one connection of a fallback listener: read the request, answer, close.
// The request ends at the end of the stream, at the end of the first complete JSON
// document, or at 16,384 bytes, whichever comes first, and the read is time-limited
// (the desktop client never ends its side before reading the reply).
#include "common/outcome.hpp"
#include "platform/local_socket.hpp"

namespace servers {

inline constexpr std::size_t REQUEST_READ_LIMIT = 16384;

common::DoneOrFailure handle_client_connection(platform::LocalConnection connection);

}  // namespace servers
