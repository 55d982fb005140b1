// The relay's streams on Windows: the updater service's named pipes.
#include "core/wide_text/wide_text.hpp"
#include "named_pipe_client.h"

namespace updater {
namespace {

// A raw string, so the backslashes stand exactly as they appear in the pipe's path.
constexpr std::string_view kPipePrefix = R"(\\.\pipe\)";

// The bare service name stands for the pipe of that name.
std::string full_pipe_name(std::string_view pipe_name) {
  // "demo" becomes "\\.\pipe\demo", while a name that already has the prefix passes unchanged, so
  // applying this twice does no harm.
  if (pipe_name.starts_with(kPipePrefix)) return std::string(pipe_name);
  return std::string(kPipePrefix) + std::string(pipe_name);
}

}  // namespace

// Opens only; the caller still has to run check_server on the stream before writing.
StreamOutcome<std::unique_ptr<ServiceStream>> open_service_stream(std::string_view pipe_name, OpenMode mode) {
  auto opened = updater_client::open_pipe(full_pipe_name(pipe_name), mode);
  if (const auto* code = std::get_if<DWORD>(&opened)) {
    return StreamError{static_cast<int>(*code), "Windows error code " + std::to_string(*code)};
  }
  // The move empties the stream left in the variant, so its destructor does not close the handle
  // now owned by the returned one.
  return std::make_unique<updater_client::PipeStream>(
      std::get<updater_client::PipeStream>(std::move(opened)));
}

core::Result<std::string> system_pipe_name(std::string_view pipe_name) { return full_pipe_name(pipe_name); }

// Works because the codes in StreamError here are plain Windows error codes.
bool is_access_denied(const StreamError& error) { return error.code == ERROR_ACCESS_DENIED; }

std::string_view pipe_api_name() { return "Windows API"; }

std::string_view access_denied_code_text() { return "Access Denied = 5"; }

std::string default_service_program() {
  return wide_text::to_utf8(updater_client::default_service_program());
}

}  // namespace updater
