#pragma once
// Server side of the local pipes: one listening endpoint per pipe name (a Unix-domain
// socket on Linux, a named pipe on Windows) that any local user may connect to.
// Every blocking call takes a time limit; a WakeEvent ends waits early.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/result/result.hpp"

namespace platform {

using std::chrono::milliseconds;

// A one-shot signal: set once from any thread, waited on or polled alongside sockets.
class WakeEvent {
public:
    WakeEvent();
    ~WakeEvent();
    WakeEvent(const WakeEvent&) = delete;
    WakeEvent& operator=(const WakeEvent&) = delete;

    void set();
    bool is_set() const;
    void wait() const;
    // True when set within the time.
    bool wait_for(milliseconds limit) const;
    int native_handle() const { return fd_; }

private:
    int fd_;
};

class LocalConnection {
public:
    explicit LocalConnection(int fd) : fd_(fd) {}
    ~LocalConnection();
    LocalConnection(LocalConnection&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    LocalConnection& operator=(LocalConnection&&) = delete;
    LocalConnection(const LocalConnection&) = delete;

    // One read of at most `limit` bytes. Empty text: the client ended its side.
    // Fails with the system error, or "timed out" after `limit_time`, or when `wake` is set
    // and no bytes are there to read (bytes that have arrived are read first).
    core::Result<std::string> read_once(std::size_t limit, milliseconds limit_time, const WakeEvent* wake = nullptr);
    // Writes every byte within the time; a write that accepts nothing is a failure.
    core::Status write_all(std::string_view bytes, milliseconds limit_time);
    // Ends the server's side after the reply so the client reads the reply's end. Linux:
    // returns at once (what was written still reaches the client). Windows: waits, at most
    // `limit_time`, until the client has taken the reply, since a disconnect drops unread bytes.
    void finish(milliseconds limit_time);

private:
    int fd_;
};

class LocalListener {
public:
    // Claims the endpoint of `pipe_name`. Fails while another live server holds it (Linux:
    // "another instance serves the socket <path>") or while something that is not a socket
    // sits at its path, which is never removed; a leftover socket of an ended server is
    // taken over when `take_over_stale` (finding out costs a probe connection).
    static core::Result<std::unique_ptr<LocalListener>> create(std::string_view pipe_name, bool take_over_stale = true);
    ~LocalListener();
    LocalListener(const LocalListener&) = delete;
    LocalListener& operator=(const LocalListener&) = delete;

    struct Accepted {
        std::optional<LocalConnection> connection;
        std::string error;  // set when accepting failed
        bool woken = false;  // the wake event was set
    };
    // Waits for a client up to `limit_time` (negative: no limit). Neither a connection,
    // an error nor a wake-up means the time ran out. A failed accept leaves the endpoint
    // ready for the next client.
    Accepted accept(milliseconds limit_time, const WakeEvent* wake = nullptr);

    // New clients no longer find the endpoint; those already queued can still be accepted.
    // Linux: the socket file goes while it is still this listener's. Windows: nothing to do,
    // the pipe ends with its last instance.
    void withdraw();

    int native_handle() const { return fd_; }
    // The endpoint as shown in log lines.
    const std::string& diagnostic_name() const { return path_; }

private:
    LocalListener(int fd, std::string path, unsigned long inode) : fd_(fd), path_(std::move(path)), inode_(inode) {}
    int fd_;
    std::string path_;
    unsigned long inode_;
};

}  // namespace platform
