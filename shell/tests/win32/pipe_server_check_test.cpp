// The updater pipe client under Wine, against the Windows service running under the
// service manager: the server check passes for the service program and refuses any other
// before a byte is written. Usage: pipe_server_check_test <service program path>
#include <cstdio>
#include <string>

#include "named_pipe_client.h"
#include "check_table.h"

namespace {

using check_table::check;

constexpr std::string_view kServicePipe = R"(\\.\pipe\quorvelant-updater-service)";

// Between two clients the service's one instance is busy for longer than the pipe's
// default wait; the relay tries again after 500 ms, and so does this test.
std::variant<updater_client::PipeStream, DWORD> open_service_pipe() {
  for (int attempt = 0; attempt < 10; ++attempt, Sleep(500)) {
    auto opened = updater_client::open_pipe(kServicePipe, updater_client::OpenMode::WaitWhenBusy);
    if (std::holds_alternative<updater_client::PipeStream>(opened)) return opened;
  }
  return updater_client::open_pipe(kServicePipe, updater_client::OpenMode::WaitWhenBusy);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return 64;
  const std::wstring service_program = argv[1];
  {
    auto opened = open_service_pipe();
    auto* stream = std::get_if<updater_client::PipeStream>(&opened);
    check(stream != nullptr, "the service pipe opens");
    if (stream) {
      const auto verdict = updater_client::check_server(*stream, service_program);
      check(verdict.ok(), "the service program passes the check: " + (verdict.ok() ? "" : verdict.error()));
      check(stream->write_all(R"({"request_type":"GetUpdateStatus"})").ok(), "the request is written");
      std::string reply;
      const auto read = stream->read_to_end(reply);
      check(read.ok() && reply.find("\"success\":true") != std::string::npos,
            "the service answers until it closes: " + reply + (read.ok() ? "" : read.error()));
    }
  }
  {
    auto opened = open_service_pipe();
    auto* stream = std::get_if<updater_client::PipeStream>(&opened);
    check(stream != nullptr, "the service pipe opens again: " +
                                 (stream ? "" : std::to_string(std::get<DWORD>(opened))));
    if (stream) {
      const auto verdict = updater_client::check_server(*stream, L"C:\\windows\\system32\\notepad.exe");
      check(!verdict.ok() && verdict.error().starts_with("the pipe is not served by the updater service"),
            "another program fails the check");
    }
  }
  auto missing = updater_client::open_pipe(R"(\\.\pipe\quorvelant-updater-debug)", updater_client::OpenMode::DebugDirect);
  check(std::holds_alternative<DWORD>(missing) && std::get<DWORD>(missing) == ERROR_FILE_NOT_FOUND,
        "a pipe nobody serves fails with code 2");
  return check_table::report();
}
