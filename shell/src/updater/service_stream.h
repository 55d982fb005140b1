#pragma once
// One connection to one of the updater service's pipes, as the relay uses it. Each
// platform's updater client implements it (a Unix socket on Linux, a named pipe on
// Windows) together with the functions below, so the relay includes no platform file.
// Thread: a stream belongs to the worker thread that opened it.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "core/result/result.hpp"

namespace updater {

// A failed system call: the system's code, and its text as the relay prints and answers it.
struct StreamError {
  int code = 0;
  std::string text;
};

template <typename T>
using StreamOutcome = std::variant<T, StreamError>;

class ServiceStream {
 public:
  virtual ~ServiceStream() = default;
  // One write call; the byte count it took.
  virtual StreamOutcome<std::size_t> write_once(std::string_view bytes) = 0;
  // Every byte, repeating partial and interrupted writes; a write that takes nothing fails.
  virtual core::Status write_all(std::string_view bytes) = 0;
  // One read of at most `limit` bytes; empty when the server closed.
  virtual StreamOutcome<std::string> read_once(std::size_t limit) = 0;
  // Until the server closes the connection; fails on bytes that are not UTF-8.
  virtual core::Status read_to_end(std::string& out) = 0;
  // Succeeds only when the serving process runs `expected_program`. Call it before
  // anything is written: a pipe of the right name may be served by any program.
  virtual core::Status check_server(const std::string& expected_program) const = 0;
};

// How a pipe is opened: the debug pipe directly, failing at once while it is busy; the
// service pipe waiting while all its instances are busy.
enum class OpenMode { DebugDirect, WaitWhenBusy };

// The stream of a pipe name (`\\.\pipe\...` or the bare service name), or the open's error.
StreamOutcome<std::unique_ptr<ServiceStream>> open_service_stream(std::string_view pipe_name, OpenMode mode);

// The name the pipe has in the system (a socket path on Linux), or why it has none.
core::Result<std::string> system_pipe_name(std::string_view pipe_name);

// Whether the open failed because access was denied.
bool is_access_denied(const StreamError& error);

// Words of the relay's lines for the platform's own pieces: the pipe layer ("Windows API",
// "Unix socket API") and the error code that means access denied ("Access Denied = 5",
// "Permission denied = 13").
std::string_view pipe_api_name();
std::string_view access_denied_code_text();

// Where the updater service program is expected: QUORVELANT_UPDATER_SERVICE_PROGRAM when
// set, otherwise the service program next to this one.
std::string default_service_program();

}  // namespace updater
