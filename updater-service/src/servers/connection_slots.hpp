#pragma once
// Serves up to a fixed number of connections at once, each on a thread of its own, so a
// client that is slow to send its request holds up only its own slot. Once every slot is
// taken, further clients wait for one in the endpoint's queue.
#include <cstddef>
#include <functional>
#include <memory>
#include <semaphore>

namespace servers {

inline constexpr std::ptrdiff_t CONNECTIONS_AT_ONCE = 8;

class ConnectionSlots {
public:
    ConnectionSlots();

    // Waits for a free slot and runs `work` on a new thread that frees the slot when it ends;
    // when no thread can be started, `work` runs on the calling thread.
    void run(std::function<void()> work);

private:
    // Shared with the threads, which may outlive the server.
    std::shared_ptr<std::counting_semaphore<CONNECTIONS_AT_ONCE>> free_;
};

}  // namespace servers
