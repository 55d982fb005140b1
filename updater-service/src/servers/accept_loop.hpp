#pragma once
// The fallback listeners' accept loop: each connection on a thread of its own, as many at
// once as the connection slots allow, the exit flag read at least once an accept tick and
// watched while waiting. While every slot is taken, new clients wait in the endpoint's queue.
#include <functional>
#include <string_view>

#include "platform/local_socket.hpp"

namespace servers {

struct AcceptLoopTexts {
    std::string_view waiting;           // printed at the start of every pass; empty for none
    std::string_view connection;        // printed for each accepted client
    std::string_view accept_error;      // standard-error prefix of a failed accept
};

void run_accept_loop(platform::LocalListener& listener, const platform::WakeEvent& exit_flag,
                     const AcceptLoopTexts& texts,
                     const std::function<void(platform::LocalConnection)>& serve);

}  // namespace servers
