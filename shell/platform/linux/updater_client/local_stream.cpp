/*
 * Connects to the Unix socket behind a pipe name, moves bytes over it and checks which program
 * serves it. connect_pipe maps the name to a path and yields a LocalStream that owns the
 * descriptor. The single-step calls return an error with its errno, while the whole-buffer calls
 * return a Status with text. check_server collects facts about the peer and leaves the decision to
 * server_verdict, which works on plain values.
 */
#include "updater_client/local_stream.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/os_error/os_error.hpp"
#include "core/pipe_paths/pipe_paths.hpp"
#include "core/utf8/utf8.hpp"

namespace updater_client {
namespace {

core::Status os_failure(int code) { return core::fail(os_error::text(code)); }

updater::StreamError stream_error(int code) { return {code, os_error::text(code)}; }

// The timeouts apply to each socket call, not to a whole transfer: a peer that keeps sending a
// little can hold read_to_end far longer than the limit. An expired wait surfaces as EAGAIN.
void bound_blocking_calls(int fd) {
  timeval limit{};
  limit.tv_sec = static_cast<time_t>(kSocketIoTimeout.count());
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

// If the path cannot be resolved, for example because it does not exist, it is returned unchanged
// and compared as written.
std::string resolved(const std::string& path) {
  std::error_code error;
  auto canonical = std::filesystem::canonical(path, error);
  return error ? path : canonical.string();
}

}  // namespace

// A moved-from stream holds -1, so the descriptor is closed once, by its last owner.
LocalStream::~LocalStream() {
  if (fd_ >= 0) ::close(fd_);
}

// May send only part of the bytes; the caller must go on from the returned count. A signal that
// interrupts the call before anything was sent leads to a retry.
updater::StreamOutcome<std::size_t> LocalStream::write_once(std::string_view bytes) {
  ssize_t n = 0;
  do {
    // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error; without it SIGPIPE would
    // end the process by default.
    n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  } while (n < 0 && errno == EINTR);
  if (n < 0) return stream_error(errno);
  return static_cast<std::size_t>(n);
}

// Repeats send until nothing is left: if 4096 of 10000 bytes are accepted, the next round offers
// the remaining 5904. After a failure part of the data may already have gone out.
core::Status LocalStream::write_all(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return os_failure(errno);
    if (n == 0) return core::fail("failed to write whole buffer");
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return core::Done{};
}

// Returns what one recv delivers, up to the limit. For a limit above zero, an empty string means
// the peer has closed its side.
updater::StreamOutcome<std::string> LocalStream::read_once(std::size_t limit) {
  std::string buffer(limit, '\0');
  ssize_t n = 0;
  do {
    n = ::recv(fd_, buffer.data(), buffer.size(), 0);
  } while (n < 0 && errno == EINTR);
  if (n < 0) return stream_error(errno);
  buffer.resize(static_cast<std::size_t>(n));
  return buffer;
}

// Appends to whatever the caller already has in the string, and on failure the bytes read so far
// stay there.
core::Status LocalStream::read_to_end(std::string& out) {
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return os_failure(errno);
    if (n == 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  // Checked only at the end, because a multi-byte character may be split between two reads. The
  // check covers the earlier contents of the string as well.
  if (!utf8::is_valid(out)) return core::fail("stream did not contain valid UTF-8");
  return core::Done{};
}

core::Result<std::string> pipe_socket_path(std::string_view pipe_name) {
  auto path = pipe_paths::socket_path_for_pipe(pipe_name);
  if (!path) return core::fail("no socket path for pipe name " + std::string(pipe_name));
  return *path;
}

// On every failure after the socket was made, the local stream closes the descriptor as it goes
// out of scope.
updater::StreamOutcome<LocalStream> connect_pipe(std::string_view pipe_name, bool wait_when_busy) {
  const auto path = pipe_paths::socket_path_for_pipe(pipe_name);
  if (!path) return stream_error(EINVAL);
  // The socket is non-blocking only during connect, which is what makes a full listen queue fail
  // at once. SOCK_CLOEXEC keeps the descriptor out of programs started later.
  const int flags = SOCK_STREAM | SOCK_CLOEXEC | (wait_when_busy ? 0 : SOCK_NONBLOCK);
  LocalStream stream(::socket(AF_UNIX, flags, 0));
  if (stream.native_handle() < 0) return stream_error(errno);
  bound_blocking_calls(stream.native_handle());
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path->c_str(), path->size() + 1);
  int result = 0;
  do {
    result = ::connect(stream.native_handle(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
  } while (result != 0 && errno == EINTR);
  if (result != 0) return stream_error(errno);
  // A Unix stream connect either completes or fails at once, so the stream
  // can go back to blocking reads and writes.
  const int fd = stream.native_handle();
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return stream;
}

// A readable program must match the expected one even for root. With EACCES, uid 0 passes and uid
// 1000 is refused as unreadable; any other read error is refused for every uid.
core::Status server_verdict(const ServingProcess& peer, const std::string& expected_program) {
  const std::string who = "process " + std::to_string(peer.pid);
  if (peer.pid <= 0) return core::fail("not served by the updater service: no serving process");
  if (peer.program_error == EACCES || peer.program_error == EPERM) {
    // A system service runs as root, whose program path an ordinary user may
    // not read; only root can serve from the system runtime folder, and root
    // is trusted anyway. Anyone else must show the expected program.
    if (peer.uid == 0) return core::Done{};
  }
  if (peer.program_error != 0) {
    return core::fail("not served by the updater service: the program of " + who + " cannot be read (" +
                      os_error::text(peer.program_error) + ")");
  }
  // Only the expected path needs resolving, since the peer's program comes from the /proc link,
  // which already names the real file.
  if (peer.program != resolved(expected_program)) {
    return core::fail("not served by the updater service: " + who + " runs " + peer.program);
  }
  return core::Done{};
}

// The kernel supplies these credentials, recorded when the serving socket began to listen, so the
// peer cannot simply claim another pid or uid.
core::Status LocalStream::check_server(const std::string& expected_program) const {
  ucred credentials{};
  socklen_t length = sizeof credentials;
  if (::getsockopt(fd_, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) {
    return core::fail("not served by the updater service: the serving process is unknown (" +
                      os_error::text(errno) + ")");
  }
  ServingProcess peer{credentials.pid, credentials.uid, {}, 0};
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/" + std::to_string(peer.pid) + "/exe", error);
  if (error) peer.program_error = error.value();
  else peer.program = program.string();
  return server_verdict(peer, expected_program);
}

}  // namespace updater_client
