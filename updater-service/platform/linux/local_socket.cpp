/*
 * Serves the updater's pipe names as Unix stream sockets, with time limits and a wake event that
 * can cut waits short. LocalListener::create turns the pipe name into a path, binds and listens
 * there, accept() hands out connections, and each connection is read, answered and finished by its
 * user. Accepting, reading and writing all wait in wait_ready before they touch the socket. The
 * listener remembers the inode of its socket file, so that withdrawing it does not remove a
 * successor's.
 */
#include "platform/local_socket.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>

#include "core/os_error/os_error.hpp"
#include "core/pipe_paths/pipe_paths.hpp"

namespace platform {
namespace {

using std::chrono::steady_clock;

constexpr std::string_view timed_out = "timed out";
constexpr std::string_view interrupted = "interrupted";

// After error, errno still holds poll's code, which callers read before making another system
// call.
enum class Ready { fd, wake, timeout, error };

// Waits for `events` on `fd` or for the wake event; negative `limit` waits without end.
Ready wait_ready(int fd, short events, milliseconds limit, const WakeEvent* wake) {
    pollfd fds[2] = {{fd, events, 0}, {wake ? wake->native_handle() : -1, POLLIN, 0}};
    // The deadline is set once, so an interrupted poll resumes with the time left instead of the
    // full limit.
    const auto deadline = steady_clock::now() + limit;
    while (true) {
        int wait_ms = -1;
        if (limit.count() >= 0) {
            const auto left = std::chrono::duration_cast<milliseconds>(deadline - steady_clock::now()).count();
            wait_ms = left > 0 ? static_cast<int>(left) : 0;
        }
        const int n = ::poll(fds, wake ? 2 : 1, wait_ms);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Ready::error;
        // Any event counts, including a hang-up or error, so the following recv, send or accept
        // reports the cause. The descriptor is tested before the wake event and wins when both are
        // ready.
        if (fds[0].revents != 0) return Ready::fd;
        if (wake && (fds[1].revents & POLLIN)) return Ready::wake;
        return Ready::timeout;
    }
}

sockaddr_un address_of(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must fit into sun_path together with its terminating NUL, which the + 1 copies.
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

// Why the endpoint's path is taken: empty when it is a leftover socket of an ended server
// (one that refuses connections), the only thing that may be removed.
std::optional<std::string> why_taken(const std::string& path) {
    struct stat found {};
    // lstat does not follow links, so a link at the path counts as "not a socket" even when it
    // points to one.
    if (::lstat(path.c_str(), &found) != 0) return "cannot inspect " + path + ": " + os_error::text(errno);
    if (!S_ISSOCK(found.st_mode)) return path + " is not a socket; it is left in place";
    // Non-blocking, so that a server with a full queue answers EAGAIN at once instead of holding
    // up the probe.
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (probe < 0) return "cannot probe " + path + ": " + os_error::text(errno);
    const sockaddr_un address = address_of(path);
    const int result = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    const int error = errno;
    ::close(probe);
    if (result != 0 && error == ECONNREFUSED) return std::nullopt;
    // A full queue (EAGAIN) is a live server too.
    if (result == 0 || error == EAGAIN) return "another instance serves the socket " + path;
    return "cannot probe " + path + ": " + os_error::text(error);
}

void make_runtime_folder(const std::string& socket_path) {
    const std::string folder = socket_path.substr(0, socket_path.rfind('/'));
    // For "/run/x/y.sock" this makes "/run", then "/run/x". In the last round slash is npos, which
    // makes substr return the whole folder; therefore the end test comes after mkdir.
    for (std::size_t slash = folder.find('/', 1); ; slash = folder.find('/', slash + 1)) {
        ::mkdir(folder.substr(0, slash).c_str(), 0755);
        if (slash == std::string::npos) break;
    }
}

}  // namespace

WakeEvent::WakeEvent() : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
WakeEvent::~WakeEvent() {
    if (fd_ >= 0) ::close(fd_);
}
// Adds to the event's counter. The waits here poll without reading it back, so one set() reaches
// several waiting threads and later waits as well. Should the counter be full, the write fails,
// but the event is readable already.
void WakeEvent::set() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(fd_, &one, sizeof one);
}
bool WakeEvent::is_set() const { return wait_for(milliseconds(0)); }
void WakeEvent::wait() const { (void)wait_for(milliseconds(-1)); }
// A limit of zero just asks for the state, as is_set() does; a negative one waits without end, as
// wait() does.
bool WakeEvent::wait_for(milliseconds limit) const {
    pollfd fd{fd_, POLLIN, 0};
    while (true) {
        const int n = ::poll(&fd, 1, limit.count() < 0 ? -1 : static_cast<int>(limit.count()));
        if (n < 0 && errno == EINTR) continue;
        return n > 0;
    }
}

LocalConnection::~LocalConnection() {
    if (fd_ >= 0) ::close(fd_);
}

// Returns whatever one recv delivers, up to limit bytes, which may be part of a message. An empty
// string as success means that the peer has finished sending, so limit must be above zero to keep
// that meaning clear. The wake event ends the wait with the error "interrupted".
core::Result<std::string> LocalConnection::read_once(std::size_t limit, milliseconds limit_time,
                                                     const WakeEvent* wake) {
    switch (wait_ready(fd_, POLLIN, limit_time, wake)) {
        case Ready::timeout: return core::fail(std::string(timed_out));
        case Ready::wake: return core::fail(std::string(interrupted));
        case Ready::error: return core::fail(os_error::text(errno));
        case Ready::fd: break;
    }
    std::string bytes(limit, '\0');
    while (true) {
        const ssize_t n = ::recv(fd_, bytes.data(), limit, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return core::fail(os_error::text(errno));
        bytes.resize(static_cast<std::size_t>(n));
        return bytes;
    }
}

core::Status LocalConnection::write_all(std::string_view bytes, milliseconds limit_time) {
    const auto deadline = steady_clock::now() + limit_time;
    while (!bytes.empty()) {
        milliseconds left = limit_time;
        if (limit_time.count() >= 0) {
            // Time used by earlier rounds is taken off: with 1,000 ms allowed and 300 ms gone, the
            // next wait gets 700 ms. A negative limit skips this and waits without end.
            left = std::max(milliseconds(0), std::chrono::duration_cast<milliseconds>(deadline - steady_clock::now()));
        }
        const Ready ready = wait_ready(fd_, POLLOUT, left, nullptr);
        if (ready == Ready::timeout) return core::fail(std::string(timed_out));
        if (ready == Ready::error) return core::fail(os_error::text(errno));
        // MSG_NOSIGNAL turns a vanished client into an EPIPE error instead of a SIGPIPE signal.
        const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n < 0) return core::fail(os_error::text(errno));
        if (n == 0) return core::fail("failed to write whole buffer");
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return core::Done{};
}

void LocalConnection::finish(milliseconds) {
    ::shutdown(fd_, SHUT_WR);
    // Closing with unread request bytes would end the client's stream in "connection reset"
    // after the reply; take what has arrived, without waiting for more, and only so much
    // that a client that keeps sending cannot hold the thread.
    char discard[4096];
    // At most 64 chunks of 4,096 bytes are dropped, 256 KiB in all; interrupted calls do not
    // count.
    for (int chunks = 0; chunks < 64;) {
        const ssize_t n = ::recv(fd_, discard, sizeof discard, MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        ++chunks;
    }
}

// Binding creates the socket file, so an existing one makes bind fail with EADDRINUSE. With
// take_over_stale the path is then probed, and a leftover is removed before a second bind; without
// it the error is returned. Clients can connect only after listen, by which time the permissions
// are set.
core::Result<std::unique_ptr<LocalListener>> LocalListener::create(std::string_view pipe_name, bool take_over_stale) {
    const auto path = pipe_paths::socket_path_for_pipe(pipe_name);
    if (!path) return core::fail("invalid pipe name: " + std::string(pipe_name));
    make_runtime_folder(*path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return core::fail(os_error::text(errno));
    const sockaddr_un address = address_of(*path);
    int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    if (bound != 0 && errno == EADDRINUSE && take_over_stale) {
        if (const auto taken = why_taken(*path)) {
            ::close(fd);
            return core::fail(*taken);
        }
        ::unlink(path->c_str());
        bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    // Any local user may connect, read and write; only the owner may remove the endpoint
    // (the folder is not writable by others).
    if (bound != 0 || ::chmod(path->c_str(), 0666) != 0 || ::listen(fd, 64) != 0) {
        const int error = errno;
        ::close(fd);
        return core::fail(os_error::text(error));
    }
    struct stat endpoint {};
    ::stat(path->c_str(), &endpoint);
    // If the stat failed, the inode is 0 and withdraw() leaves the path alone.
    return std::unique_ptr<LocalListener>(new LocalListener(fd, *path, endpoint.st_ino));
}

// The path goes before the descriptor closes, so a normal end leaves no moment in which the file
// exists but refuses connections, the state why_taken regards as a leftover.
LocalListener::~LocalListener() {
    withdraw();
    ::close(fd_);
}

// Removes just the path: the listening socket stays open, so clients already queued can still be
// accepted. Further calls do nothing because inode_ is then 0.
void LocalListener::withdraw() {
    struct stat by_path {};
    // Remove the endpoint only while it is still ours.
    if (inode_ != 0 && ::stat(path_.c_str(), &by_path) == 0 && by_path.st_ino == inode_) {
        ::unlink(path_.c_str());
    }
    inode_ = 0;  // a later socket at the path, even one given the same inode, is not ours
}

// A timeout sets nothing in the result, a wake sets woken, a failure sets error, and a client
// fills connection.
LocalListener::Accepted LocalListener::accept(milliseconds limit_time, const WakeEvent* wake) {
    Accepted accepted;
    switch (wait_ready(fd_, POLLIN, limit_time, wake)) {
        case Ready::timeout: return accepted;
        case Ready::wake: accepted.woken = true; return accepted;
        case Ready::error: accepted.error = os_error::text(errno); return accepted;
        case Ready::fd: break;
    }
    const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
        // A client that left before being accepted leaves nothing behind to reset.
        accepted.error = os_error::text(errno);
        return accepted;
    }
    // The connection owns the descriptor from here and closes it in its destructor.
    accepted.connection.emplace(client);
    return accepted;
}

}  // namespace platform
