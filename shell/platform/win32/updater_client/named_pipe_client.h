#pragma once
// The desktop program's side of the updater service's named pipes: opening a pipe (the
// debug pipe directly without waiting, the service pipe waiting while it is busy), the
// check of which program serves it, and the byte-stream exchange.
// Thread: one stream per thread; the functions keep no state.

#include <windows.h>

#include <string>
#include <string_view>
#include <variant>

#include "core/result/result.hpp"
#include "updater/service_stream.h"

namespace updater_client {

// The relay's stream on Windows: an open named pipe.
class PipeStream : public updater::ServiceStream {
 public:
  explicit PipeStream(HANDLE handle) : handle_(handle) {}
  ~PipeStream() override;
  PipeStream(PipeStream&& other) noexcept : handle_(other.handle_) { other.handle_ = INVALID_HANDLE_VALUE; }
  PipeStream& operator=(PipeStream&&) = delete;
  PipeStream(const PipeStream&) = delete;
  PipeStream& operator=(const PipeStream&) = delete;

  // One WriteFile call.
  updater::StreamOutcome<std::size_t> write_once(std::string_view bytes) override;
  // Every byte, one WriteFile after another; a write that takes nothing is an error.
  core::Status write_all(std::string_view bytes) override;
  // One ReadFile of at most `limit` bytes; empty when the server closed.
  updater::StreamOutcome<std::string> read_once(std::size_t limit) override;
  // Until the server closes the connection; fails on bytes that are not UTF-8.
  core::Status read_to_end(std::string& out) override;
  // check_server below, for a program path in UTF-8.
  core::Status check_server(const std::string& expected_program) const override;

  HANDLE native_handle() const { return handle_; }

 private:
  HANDLE handle_;
};

// How a pipe is opened: the debug pipe with FILE_GENERIC_READ | FILE_GENERIC_WRITE and no
// waiting; the service pipe with GENERIC_READ | GENERIC_WRITE, and while every instance
// is busy WaitNamedPipeW with the pipe's default time-out and one more open.
using updater::OpenMode;

// The stream, or the Windows error code of the failed open or wait.
std::variant<PipeStream, DWORD> open_pipe(std::string_view pipe_path, OpenMode mode);

// Succeeds only when the process serving the pipe (GetNamedPipeServerProcessId) runs
// `expected_program`, compared as full paths without regard to case. Call it before
// anything is written: a pipe of the right name may be served by any program that
// created it first.
core::Status check_server(const PipeStream& stream, const std::wstring& expected_program);

// QUORVELANT_UPDATER_SERVICE_PROGRAM when set, otherwise
// "quorvelant-updater-service.exe" next to this program.
std::wstring default_service_program();

}  // namespace updater_client
