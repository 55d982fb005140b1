/*
 * Client end of the updater service's named pipes. Opening yields either a stream that owns its
 * handle or a Windows error code; the stream then writes and reads with blocking calls. The server
 * check asks Windows which process serves the pipe and compares that process's program with the
 * expected one. Neither opening nor writing runs this check, so the caller must do it between the
 * two.
 */
#include "named_pipe_client.h"

#include <vector>

#include "core/utf8/utf8.hpp"
#include "core/wide_text/wide_text.hpp"

namespace updater_client {
namespace {

std::string error_text(DWORD code) { return "Windows error code " + std::to_string(code); }

// The program's full path, or empty when it cannot be read.
std::wstring program_of_process(DWORD pid) {
  const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (!process) return {};
  std::vector<wchar_t> path(32768);
  // Goes in as the buffer's capacity and comes back as the path's length without the terminator.
  DWORD length = static_cast<DWORD>(path.size());
  const BOOL read = QueryFullProcessImageNameW(process, 0, path.data(), &length);
  CloseHandle(process);
  return read ? std::wstring(path.data(), length) : std::wstring();
}

// Asks twice: the first call gives the size with the terminator, the second the length without it.
// For "b.exe" in C:\a that is 11, then 10, and the resize drops the spare character. A path that
// cannot be resolved comes back unchanged.
std::wstring full_path(const std::wstring& path) {
  const DWORD length = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (length == 0) return path;
  std::wstring full(length, L'\0');
  const DWORD written = GetFullPathNameW(path.c_str(), length, full.data(), nullptr);
  full.resize(written);
  return full;
}

// Ordinal comparison keeps the result independent of the user's locale; TRUE ignores case.
bool same_path(const std::wstring& a, const std::wstring& b) {
  return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
         CSTR_EQUAL;
}

}  // namespace

PipeStream::~PipeStream() {
  // A moved-from stream holds INVALID_HANDLE_VALUE, so the handle is closed once, by its last
  // owner.
  if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
}

updater::StreamOutcome<std::size_t> PipeStream::write_once(std::string_view bytes) {
  DWORD written = 0;
  if (!WriteFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) {
    const DWORD code = GetLastError();
    return updater::StreamError{static_cast<int>(code), error_text(code)};
  }
  return static_cast<std::size_t>(written);
}

core::Status PipeStream::write_all(std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!WriteFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) {
      return core::fail(error_text(GetLastError()));
    }
    // Without this stop, a write that succeeds but takes nothing would repeat forever.
    if (written == 0) return core::fail("failed to write whole buffer");
    bytes.remove_prefix(written);
  }
  return core::Done{};
}

updater::StreamOutcome<std::string> PipeStream::read_once(std::size_t limit) {
  std::string bytes(limit, '\0');
  DWORD read = 0;
  if (!ReadFile(handle_, bytes.data(), static_cast<DWORD>(limit), &read, nullptr)) {
    const DWORD code = GetLastError();
    // The server closing or disconnecting its end is the end of the stream, not a failure.
    if (code != ERROR_BROKEN_PIPE && code != ERROR_PIPE_NOT_CONNECTED) {
      return updater::StreamError{static_cast<int>(code), error_text(code)};
    }
  }
  // After a closed pipe, read is still 0, so the result is the empty string that read_to_end takes
  // as the end.
  bytes.resize(read);
  return bytes;
}

core::Status PipeStream::read_to_end(std::string& out) {
  while (true) {
    auto chunk = read_once(4096);
    if (const auto* error = std::get_if<updater::StreamError>(&chunk)) return core::fail(error->text);
    const auto& bytes = std::get<std::string>(chunk);
    if (bytes.empty()) break;
    out += bytes;
  }
  // Checked on the whole text because a multi-byte character may be split between two 4096-byte
  // chunks. Text already in out is checked too, and out keeps what was read even on failure.
  if (!utf8::is_valid(out)) return core::fail("stream did not contain valid UTF-8");
  return core::Done{};
}

core::Status PipeStream::check_server(const std::string& expected_program) const {
  return updater_client::check_server(*this, wide_text::to_wide(expected_program));
}

std::variant<PipeStream, DWORD> open_pipe(std::string_view pipe_path, OpenMode mode) {
  const std::wstring path = wide_text::to_wide(pipe_path);
  const DWORD access = mode == OpenMode::DebugDirect ? (FILE_GENERIC_READ | FILE_GENERIC_WRITE)
                                                     : (GENERIC_READ | GENERIC_WRITE);
  auto open = [&] {
    return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  };
  HANDLE pipe = open();
  // The error code must be read before another Windows call can replace it. In the other mode a
  // busy pipe is reported at once.
  if (pipe == INVALID_HANDLE_VALUE && mode == OpenMode::WaitWhenBusy && GetLastError() == ERROR_PIPE_BUSY) {
    if (!WaitNamedPipeW(path.c_str(), NMPWAIT_USE_DEFAULT_WAIT)) return GetLastError();
    // The wait reserves nothing: another client may take the free instance first, and then this
    // second open fails with its own error code.
    pipe = open();
  }
  if (pipe == INVALID_HANDLE_VALUE) return GetLastError();
  return PipeStream(pipe);
}

core::Status check_server(const PipeStream& stream, const std::wstring& expected_program) {
  ULONG pid = 0;
  if (!GetNamedPipeServerProcessId(stream.native_handle(), &pid)) {
    return core::fail("the pipe is not served by the updater service: its server is unknown (" +
                      error_text(GetLastError()) + ")");
  }
  const std::wstring program = program_of_process(pid);
  // An unreadable program path counts as a mismatch; without the empty test it could equal an
  // empty expected path.
  if (program.empty() || !same_path(full_path(program), full_path(expected_program))) {
    return core::fail("the pipe is not served by the updater service: process " + std::to_string(pid) +
                      " runs another program");
  }
  return core::Done{};
}

std::wstring default_service_program() {
  std::vector<wchar_t> configured(32768);
  const DWORD length = GetEnvironmentVariableW(L"QUORVELANT_UPDATER_SERVICE_PROGRAM", configured.data(),
                                               static_cast<DWORD>(configured.size()));
  // Length 0 means unset or empty. When the value does not fit, the call returns the size it
  // needs, which is not below the buffer's, so both cases fall through to the default.
  if (length > 0 && length < configured.size()) return std::wstring(configured.data(), length);
  std::vector<wchar_t> self(32768);
  const DWORD self_length = GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
  std::wstring folder(self.data(), self_length);
  // Keeps the trailing separator, so the file name can be appended directly.
  folder.erase(folder.find_last_of(L"\\/") + 1);
  return folder + L"quorvelant-updater-service.exe";
}

}  // namespace updater_client
