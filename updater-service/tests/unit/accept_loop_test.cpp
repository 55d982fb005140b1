/*
 * Checks that the accept loop fills all its slots, never exceeds them, and still serves the
 * clients left waiting. Each handler counts itself in and then blocks until `release`, which keeps
 * the slots taken while more clients are connected. The mutex guards the counters and the flag,
 * and `changed` announces each change in either direction.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "core/pipe_paths/pipe_paths.hpp"
#include "platform/local_socket.hpp"
#include "servers/accept_loop.hpp"
#include "servers/connection_table.hpp"

namespace {

using namespace std::chrono_literals;

// Returns a descriptor that the caller must close, or -1. The zeroed address and the copy of at
// most size - 1 characters keep the path terminated.
int connect_to(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

TEST(AcceptLoop, ServesAsManyClientsAtOnceAsThereAreSlotsAndTheRestInTurn) {
    char folder[] = "/tmp/accept-loop-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    ::setenv("QUORVELANT_RUNTIME_DIR", folder, 1);
    auto listener = platform::LocalListener::create("accept-loop-test");
    ASSERT_TRUE(listener.ok()) << listener.error();

    std::mutex mutex;
    std::condition_variable changed;
    int running = 0, most = 0, served = 0;
    bool release = false;
    platform::WakeEvent exit_flag;
    std::thread loop([&] {
        servers::run_accept_loop(*listener.value(), exit_flag, {"", "client", "accept failed: "},
                                 [&](platform::LocalConnection, servers::ConnectionPlace&) {
                                     std::unique_lock lock(mutex);
                                     most = std::max(most, ++running);
                                     changed.notify_all();
                                     // Waiting gives up the mutex, so other handlers can enter and
                                     // raise `running` while this one holds its slot.
                                     changed.wait(lock, [&] { return release; });
                                     --running;
                                     ++served;
                                     changed.notify_all();
                                 });
    });

    constexpr int at_once = static_cast<int>(servers::CONNECTIONS_AT_ONCE);
    // Four more than fit at once, so some clients have to wait for a slot.
    constexpr int clients = at_once + 4;
    std::vector<int> sockets;
    const auto path = *pipe_paths::socket_path_for_pipe("accept-loop-test");
    // A connect can succeed before the loop accepts it, because the kernel queues it on the
    // listening socket.
    for (int i = 0; i < clients; ++i) sockets.push_back(connect_to(path));
    ASSERT_EQ(std::count(sockets.begin(), sockets.end(), -1), 0);
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, 10s, [&] { return running >= at_once; }));
    }
    std::this_thread::sleep_for(200ms);  // room for a loop without a bound to start the rest
    {
        std::unique_lock lock(mutex);
        // Stays true, so the clients served later pass through their handlers without blocking.
        release = true;
        changed.notify_all();
        EXPECT_TRUE(changed.wait_for(lock, 10s, [&] { return served == clients; }));
    }
    // Set only after the wait for all clients, so the loop is not stopped early. The join has to
    // come before the locals it captured by reference go away.
    exit_flag.set();
    loop.join();
    for (const int fd : sockets) ::close(fd);
    ::unsetenv("QUORVELANT_RUNTIME_DIR");
    listener.value().reset();
    std::filesystem::remove_all(folder);

    // A lower peak would mean unused slots, a higher one a broken bound.
    EXPECT_EQ(most, at_once);
}

}  // namespace
