#pragma once
// The fallback listeners' accept loop: each connection served from the connection table,
// the exit flag read at least once an accept tick and watched while waiting. At the exit the
// clients already connected are still served (finish_serving).
#include <chrono>
#include <functional>
#include <string_view>

#include "platform/local_socket.hpp"
#include "servers/connection_table.hpp"

namespace servers {

struct AcceptLoopTexts {
    std::string_view waiting;           // printed at the start of every pass; empty for none
    std::string_view connection;        // printed for each accepted client
    std::string_view accept_error;      // standard-error prefix of a failed accept
};

void run_accept_loop(platform::LocalListener& listener, const platform::WakeEvent& exit_flag,
                     const AcceptLoopTexts& texts, const ConnectionTable::Serve& serve);

// At a stop: new clients no longer find the endpoint, those already waiting in its queue
// are still admitted, and every client being served gets up to `limit` to finish.
void finish_serving(platform::LocalListener& listener, ConnectionTable& table,
                    const std::function<void(platform::LocalConnection)>& admit, std::chrono::milliseconds limit);

}  // namespace servers
