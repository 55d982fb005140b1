#pragma once
// Debug mode's server. The direct road answers the first client of the debug endpoint
// with a fixed reply echoing its request, processes nothing, and holds the connection
// until Ctrl+C. Only when that endpoint cannot be created, or its client fails to
// connect, a fallback listener serves requests as the service does until Ctrl+C.
#include <string>
#include <string_view>

#include "platform/local_socket.hpp"

namespace servers {

inline constexpr std::size_t DEBUG_READ_LIMIT = 4096;

// {"success":true,"message":"Pong from debug pipe server! Received: <request>"}
std::string debug_pong_reply(std::string_view request_text);

// Returns after Ctrl+C (`ctrl_c` set).
void debug_pipe_server(const platform::WakeEvent& ctrl_c);

}  // namespace servers
