// Named-pipe servers. Every call is overlapped so that a wait can end on a time limit or
// on a WakeEvent. Each accepted client keeps its instance until it is done, and the next
// accept listens on a fresh or returned instance, so clients can be served side by side.
// An instance whose client is done goes back to its listener: the pipe name never
// disappears between clients, and a client that finds every instance taken sees the pipe
// busy (and waits for it) instead of talking to an instance nobody serves.
#include "platform/local_socket.hpp"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "core/handle_value/handle_value.hpp"
#include "core/os_error/os_error.hpp"
#include "core/pipe_paths/pipe_paths.hpp"
#include "core/wide_text/wide_text.hpp"
#include "platform/win32/pipe_security.hpp"

namespace platform {
namespace {

using handle_value::handle_to_int;
using handle_value::int_to_handle;
using std::chrono::steady_clock;

constexpr DWORD pipe_buffer_size = 4096;

enum class Waited { done, wake, timeout };

DWORD wait_milliseconds(milliseconds limit) {
    return limit.count() < 0 ? INFINITE : static_cast<DWORD>(std::min<long long>(limit.count(), INFINITE - 1));
}

// One overlapped call on `handle`, with its own event.
class Overlapped {
public:
    Overlapped() { io_.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr); }
    ~Overlapped() { CloseHandle(io_.hEvent); }
    Overlapped(const Overlapped&) = delete;
    Overlapped& operator=(const Overlapped&) = delete;
    OVERLAPPED* get() { return &io_; }

    // Waits for the pending call; on a time-out or a wake-up the call is cancelled.
    Waited wait(HANDLE handle, milliseconds limit, const WakeEvent* wake) {
        const HANDLE events[2] = {io_.hEvent, wake ? int_to_handle(wake->native_handle()) : nullptr};
        const DWORD result = WaitForMultipleObjects(wake ? 2 : 1, events, FALSE, wait_milliseconds(limit));
        if (result == WAIT_OBJECT_0) return Waited::done;
        CancelIoEx(handle, &io_);
        DWORD ignored = 0;
        GetOverlappedResult(handle, &io_, &ignored, TRUE);
        return result == WAIT_OBJECT_0 + 1 ? Waited::wake : Waited::timeout;
    }

private:
    OVERLAPPED io_{};
};

std::string last_error_text() { return os_error::text(static_cast<int>(GetLastError())); }

HANDLE create_instance(const std::wstring& path, bool first) {
    const DWORD open_mode = PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0);
    const DWORD pipe_mode = PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS;
    return CreateNamedPipeW(path.c_str(), open_mode, pipe_mode, PIPE_UNLIMITED_INSTANCES, pipe_buffer_size,
                            pipe_buffer_size, 0, win32::pipe_security_attributes());
}

// Instances without a client, by pipe path, while that pipe's listener lives.
struct InstancePool {
    std::mutex mutex;
    std::set<std::string> listening_paths;
    std::map<std::string, std::vector<HANDLE>> idle;
    std::map<HANDLE, std::string> path_of_connection;
};

InstancePool& pool() {
    static InstancePool instances;
    return instances;
}

// Hands a finished connection's instance back, or closes it once its listener is gone.
void release_instance(HANDLE pipe) {
    DisconnectNamedPipe(pipe);
    auto& instances = pool();
    std::lock_guard lock(instances.mutex);
    const auto owner = instances.path_of_connection.find(pipe);
    if (owner != instances.path_of_connection.end() && instances.listening_paths.contains(owner->second)) {
        instances.idle[owner->second].push_back(pipe);
    } else {
        CloseHandle(pipe);
    }
    if (owner != instances.path_of_connection.end()) instances.path_of_connection.erase(owner);
}

HANDLE take_idle_instance(const std::string& path) {
    auto& instances = pool();
    std::lock_guard lock(instances.mutex);
    auto& idle = instances.idle[path];
    if (idle.empty()) return INVALID_HANDLE_VALUE;
    const HANDLE pipe = idle.back();
    idle.pop_back();
    return pipe;
}

DWORD WINAPI flush_pipe(void* handle) {
    FlushFileBuffers(static_cast<HANDLE>(handle));
    return 0;
}

}  // namespace

WakeEvent::WakeEvent() : fd_(handle_to_int(CreateEventW(nullptr, TRUE, FALSE, nullptr))) {}
WakeEvent::~WakeEvent() { CloseHandle(int_to_handle(fd_)); }
void WakeEvent::set() { SetEvent(int_to_handle(fd_)); }
bool WakeEvent::is_set() const { return wait_for(milliseconds(0)); }
void WakeEvent::wait() const { (void)wait_for(milliseconds(-1)); }
bool WakeEvent::wait_for(milliseconds limit) const {
    return WaitForSingleObject(int_to_handle(fd_), wait_milliseconds(limit)) == WAIT_OBJECT_0;
}

LocalConnection::~LocalConnection() {
    if (fd_ != -1) release_instance(int_to_handle(fd_));
}

core::Result<std::string> LocalConnection::read_once(std::size_t limit, milliseconds limit_time,
                                                     const WakeEvent* wake) {
    const HANDLE pipe = int_to_handle(fd_);
    std::string bytes(limit, '\0');
    Overlapped io;
    DWORD read = 0;
    if (!ReadFile(pipe, bytes.data(), static_cast<DWORD>(limit), nullptr, io.get())) {
        if (GetLastError() != ERROR_IO_PENDING) return core::fail(last_error_text());
        switch (io.wait(pipe, limit_time, wake)) {
            case Waited::timeout: return core::fail("timed out");
            case Waited::wake: return core::fail("interrupted");
            case Waited::done: break;
        }
    }
    if (!GetOverlappedResult(pipe, io.get(), &read, FALSE)) return core::fail(last_error_text());
    bytes.resize(read);
    return bytes;
}

core::Status LocalConnection::write_all(std::string_view bytes, milliseconds limit_time) {
    const HANDLE pipe = int_to_handle(fd_);
    const auto deadline = steady_clock::now() + limit_time;
    while (!bytes.empty()) {
        milliseconds left = limit_time;
        if (limit_time.count() >= 0) {
            left = std::max(milliseconds(0), std::chrono::duration_cast<milliseconds>(deadline - steady_clock::now()));
        }
        Overlapped io;
        if (!WriteFile(pipe, bytes.data(), static_cast<DWORD>(bytes.size()), nullptr, io.get())) {
            if (GetLastError() != ERROR_IO_PENDING) return core::fail(last_error_text());
            if (io.wait(pipe, left, nullptr) != Waited::done) return core::fail("timed out");
        }
        DWORD written = 0;
        if (!GetOverlappedResult(pipe, io.get(), &written, FALSE)) return core::fail(last_error_text());
        if (written == 0) return core::fail("failed to write whole buffer");
        bytes.remove_prefix(written);
    }
    return core::Done{};
}

void LocalConnection::finish(milliseconds limit_time) {
    // A disconnect throws away what the client has not read yet: wait, within the time,
    // until it has taken the whole reply.
    const HANDLE flusher = CreateThread(nullptr, 0, flush_pipe, int_to_handle(fd_), 0, nullptr);
    if (!flusher) return;
    if (WaitForSingleObject(flusher, wait_milliseconds(limit_time)) != WAIT_OBJECT_0) {
        CancelSynchronousIo(flusher);
        WaitForSingleObject(flusher, INFINITE);
    }
    CloseHandle(flusher);
}

// A pipe ends with its last handle, so Windows leaves no stale endpoint to take over.
core::Result<std::unique_ptr<LocalListener>> LocalListener::create(std::string_view pipe_name, bool) {
    const auto path = pipe_paths::socket_path_for_pipe(pipe_name);
    if (!path) return core::fail("invalid pipe name: " + std::string(pipe_name));
    // The first instance: creation fails while any other server holds the name.
    const HANDLE pipe = create_instance(wide_text::to_wide(*path), true);
    if (pipe == INVALID_HANDLE_VALUE) return core::fail(last_error_text());
    {
        std::lock_guard lock(pool().mutex);
        pool().listening_paths.insert(*path);
    }
    return std::unique_ptr<LocalListener>(new LocalListener(handle_to_int(pipe), *path, 0));
}

LocalListener::~LocalListener() {
    if (fd_ != -1) CloseHandle(int_to_handle(fd_));
    auto& instances = pool();
    std::lock_guard lock(instances.mutex);
    instances.listening_paths.erase(path_);
    for (const HANDLE pipe : instances.idle[path_]) CloseHandle(pipe);
    instances.idle.erase(path_);
}

void LocalListener::withdraw() {}

LocalListener::Accepted LocalListener::accept(milliseconds limit_time, const WakeEvent* wake) {
    Accepted accepted;
    if (fd_ == -1) {
        HANDLE fresh = take_idle_instance(path_);
        if (fresh == INVALID_HANDLE_VALUE) fresh = create_instance(wide_text::to_wide(path_), false);
        if (fresh == INVALID_HANDLE_VALUE) {
            accepted.error = last_error_text();
            return accepted;
        }
        fd_ = handle_to_int(fresh);
    }
    const HANDLE pipe = int_to_handle(fd_);
    Overlapped io;
    if (!ConnectNamedPipe(pipe, io.get())) {
        const DWORD error = GetLastError();
        if (error == ERROR_IO_PENDING) {
            switch (io.wait(pipe, limit_time, wake)) {
                case Waited::timeout: return accepted;
                case Waited::wake: accepted.woken = true; return accepted;
                case Waited::done: break;
            }
            DWORD ignored = 0;
            if (!GetOverlappedResult(pipe, io.get(), &ignored, FALSE)) {
                accepted.error = last_error_text();
                DisconnectNamedPipe(pipe);
                return accepted;
            }
        } else if (error != ERROR_PIPE_CONNECTED) {
            // A client that came and went before the call leaves the instance unusable
            // until it is reset.
            accepted.error = os_error::text(static_cast<int>(error));
            DisconnectNamedPipe(pipe);
            return accepted;
        }
    }
    {
        std::lock_guard lock(pool().mutex);
        pool().path_of_connection[pipe] = path_;
    }
    accepted.connection.emplace(fd_);
    fd_ = -1;
    return accepted;
}

}  // namespace platform
