// The relay's streams on Linux: Unix sockets in the runtime folder shared with the service.
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "updater/service_stream.h"
#include "updater_client/local_stream.h"

namespace updater {

// Adapts LocalStream to the updater's platform-neutral stream interface. Opening connects by pipe
// name, passes a connection error on unchanged, and otherwise moves the stream to the heap, so the
// descriptor has one owner throughout. The remaining functions supply Linux wording, the
// access-denied test and the default path of the service program.
StreamOutcome<std::unique_ptr<ServiceStream>> open_service_stream(std::string_view pipe_name, OpenMode mode) {
  auto connected = updater_client::connect_pipe(pipe_name, mode == OpenMode::WaitWhenBusy);
  if (auto* error = std::get_if<StreamError>(&connected)) return std::move(*error);
  return std::make_unique<updater_client::LocalStream>(
      std::get<updater_client::LocalStream>(std::move(connected)));
}

core::Result<std::string> system_pipe_name(std::string_view pipe_name) {
  return updater_client::pipe_socket_path(pipe_name);
}

bool is_access_denied(const StreamError& error) { return error.code == EACCES; }

std::string_view pipe_api_name() { return "Unix socket API"; }

std::string_view access_denied_code_text() { return "Permission denied = 13"; }

// A non-empty environment setting wins. Otherwise the service is expected beside the running
// executable, and if that link cannot be read a bare file name is returned.
std::string default_service_program() {
  if (const char* configured = std::getenv("QUORVELANT_UPDATER_SERVICE_PROGRAM"); configured && *configured) {
    return configured;
  }
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "quorvelant-updater-service";
  return (self.parent_path() / "quorvelant-updater-service").string();
}

}  // namespace updater
