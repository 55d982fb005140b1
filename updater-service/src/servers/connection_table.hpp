#pragma once
// Serves every accepted connection on a thread of its own, up to CONNECTIONS_AT_ONCE at a
// time. A client that has sent nothing yet holds up no one: when every place is taken, the
// one that has been silent longest is asked to give way. Only clients in the middle of a
// request (each within its own time limit) make a new client wait for a place. At a stop,
// silent clients are let go and the others are given time to finish.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

#include "platform/local_socket.hpp"

namespace servers {

inline constexpr std::size_t CONNECTIONS_AT_ONCE = 32;

// One connection's place, shared by the table and the thread that serves it.
class ConnectionPlace {
public:
    // Set when the place is wanted while nothing of a request has arrived; the serving thread
    // then ends the connection.
    const platform::WakeEvent& give_way() const { return give_way_; }
    // From the request's first bytes on, the client keeps its place until it is done.
    void spoke() { spoke_.store(true); }

private:
    friend class ConnectionTable;
    platform::WakeEvent give_way_;
    std::atomic<bool> spoke_{false};
    bool asked_ = false;  // guarded by the table's lock
};

class ConnectionTable {
public:
    using Serve = std::function<void(platform::LocalConnection, ConnectionPlace&)>;

    explicit ConnectionTable(std::size_t capacity = CONNECTIONS_AT_ONCE);

    // Waits for a free place, then serves `connection` on a new thread (on this one when no
    // thread can be started). Threads may outlive the table.
    void admit(platform::LocalConnection connection, const Serve& serve);

    // Lets every silent client go and waits, at most `limit`, until every connection has
    // ended; false when time ran out first.
    bool drain(std::chrono::milliseconds limit);

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace servers
