#pragma once
// A connected Unix stream socket to one of the updater service's pipes, and
// the check of who serves it. Pipe names become socket paths through
// pipe_paths (the service uses the same mapping).
// Thread: one stream per thread; the functions themselves keep no state.

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "core/result/result.hpp"
#include "updater/service_stream.h"

namespace updater_client {

// The relay's stream on Linux: a connected Unix stream socket.
class LocalStream : public updater::ServiceStream {
 public:
  explicit LocalStream(int fd) : fd_(fd) {}
  ~LocalStream() override;
  LocalStream(LocalStream&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  LocalStream& operator=(LocalStream&&) = delete;
  LocalStream(const LocalStream&) = delete;
  LocalStream& operator=(const LocalStream&) = delete;

  updater::StreamOutcome<std::size_t> write_once(std::string_view bytes) override;
  core::Status write_all(std::string_view bytes) override;
  updater::StreamOutcome<std::string> read_once(std::size_t limit) override;
  core::Status read_to_end(std::string& out) override;
  // server_verdict for the peer of this socket.
  core::Status check_server(const std::string& expected_program) const override;

  int native_handle() const { return fd_; }

 private:
  int fd_;
};

// A bound for each blocking socket call, so a worker whose caller stopped
// waiting still ends when a server hangs.
inline constexpr std::chrono::seconds kSocketIoTimeout{30};

// Connects to the socket that stands for `pipe_name`. With `wait_when_busy`
// false a full listen queue fails at once (EAGAIN) instead of waiting.
updater::StreamOutcome<LocalStream> connect_pipe(std::string_view pipe_name, bool wait_when_busy);

// The socket path of a pipe name, or an error text when it has none.
core::Result<std::string> pipe_socket_path(std::string_view pipe_name);

// The process behind a socket, from its credentials and /proc/<pid>/exe.
struct ServingProcess {
  int pid = 0;
  unsigned uid = 0;
  std::string program;    // empty when it could not be read
  int program_error = 0;  // errno of that read
};

// Succeeds only when the process serving the socket runs `expected_program`
// (compared after resolving links), or is root and its program is hidden
// from us (a system service seen by an ordinary user). Pure.
core::Status server_verdict(const ServingProcess& peer, const std::string& expected_program);

}  // namespace updater_client
