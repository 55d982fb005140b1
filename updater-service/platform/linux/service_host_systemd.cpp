/*
 * Runs the service body on a worker thread while the calling thread collects SIGTERM and passes it
 * on as a Stop control, and reports state to systemd by datagram. The two threads share the
 * mutex-guarded handler and the flag that ends the signal loop. SIGTERM has to be blocked before
 * run_dispatcher starts, and the service body has to register its handler early, since a Stop that
 * finds no handler is consumed without effect.
 */
#include "platform/service_host.hpp"

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

#include "core/os_error/os_error.hpp"

namespace platform::service_host {
namespace {

std::mutex handler_mutex;
std::function<bool(Control)> control_handler;

bool started_by_service_manager() {
    return std::getenv("INVOCATION_ID") != nullptr || std::getenv("NOTIFY_SOCKET") != nullptr;
}

DispatchFailure os_failure(const char* call, int code) {
    const std::string detail = os_error::text(code);
    return {std::string("IO error in ") + call, std::string("Os { call: \"") + call + "\", code: " +
                                                    std::to_string(code) + ", message: \"" + detail + "\" }"};
}

// Sends one state line to systemd's notify socket; nothing to do without one.
std::optional<DispatchFailure> notify(const char* state) {
    const char* socket_path = std::getenv("NOTIFY_SOCKET");
    if (!socket_path || !*socket_path) return std::nullopt;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t length = std::strlen(socket_path);
    // Keeps one byte for the terminator: sun_path has 108 bytes on Linux, so 107 characters is the
    // longest path taken.
    if (length >= sizeof address.sun_path) return os_failure("sd_notify", ENAMETOOLONG);
    std::memcpy(address.sun_path, socket_path, length);
    if (address.sun_path[0] == '@') address.sun_path[0] = '\0';  // abstract namespace
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return os_failure("sd_notify", errno);
    // The length counts only the name's own bytes, because in an abstract address a trailing zero
    // would be part of the name: "@abc" gives 2 + 4 = 6.
    const auto address_length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + length);
    const ssize_t sent = ::sendto(fd, state, std::strlen(state), MSG_NOSIGNAL,
                                  reinterpret_cast<const sockaddr*>(&address), address_length);
    // Saved first because close may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (sent < 0) return os_failure("sd_notify", error);
    return std::nullopt;
}

void deliver(Control control) {
    std::function<bool(Control)> handler;
    {
        // Copies the handler under the lock and calls it outside, so a handler that itself calls
        // register_control_handler does not deadlock.
        std::lock_guard lock(handler_mutex);
        handler = control_handler;
    }
    if (handler) handler(control);
}

}  // namespace

std::optional<DispatchFailure> run_dispatcher(const std::function<void()>& service_main) {
    if (!started_by_service_manager()) {
        return DispatchFailure{"IO error in service manager call",
                               "ServiceManager { kind: NotStartedByServiceManager, message: \"neither INVOCATION_ID "
                               "nor NOTIFY_SOCKET is set: start the service with systemd, or use --debug\" }"};
    }
    std::atomic<bool> finished{false};
    std::thread service_thread;
    try {
        service_thread = std::thread([&] {
            service_main();
            // Set last, so the dispatcher keeps delivering controls until the body has returned.
            finished.store(true);
        });
    } catch (const std::system_error& error) {
        return os_failure("thread spawn", error.code().value());
    }
    // SIGTERM is blocked in every thread (see prepare_process_signals); it is taken here,
    // on the dispatcher's thread, like the control handler runs on Windows.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    while (!finished.load()) {
        // The 50 ms limit lets the loop notice the finished flag without a signal; a time-out
        // returns -1 and just loops again.
        const timespec tick{0, 50'000'000};
        if (::sigtimedwait(&stop, nullptr, &tick) == SIGTERM) deliver(Control::Stop);
    }
    service_thread.join();
    return std::nullopt;
}

core::Status register_control_handler(std::function<bool(Control)> handler) {
    std::lock_guard lock(handler_mutex);
    control_handler = std::move(handler);
    return core::Done{};
}

bool reports_running_once_serving() { return true; }

std::optional<DispatchFailure> report_running() { return notify("READY=1\nSTATUS=Running"); }

std::optional<DispatchFailure> report_stopped() { return notify("STOPPING=1\nSTATUS=Stopped"); }

}  // namespace platform::service_host
