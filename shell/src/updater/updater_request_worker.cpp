/*
 * Carries one request to the updater service over whichever pipe answers, and reports through a
 * single-use ResultSender. updater_request_worker tries the paths in order; each helper's return
 * value tells it whether to stop or move on. The first path does its own exchange and sends the
 * outcome itself, while the later two share connect_checked and leave the exchange to
 * pipe_round_trip. A failure there falls through to the next path, and the text of the last
 * service attempt is what the command finally gets.
 */
#include "updater/updater_request_worker.h"

#include <optional>
#include <thread>

#include "core/utf8/utf8.hpp"
#include "runtime/stdout_lines.h"
#include "updater/pipe_round_trip.h"
#include "updater/service_stream.h"

namespace updater {
namespace {

using runtime::Level;
using runtime::print_line;
using StreamPtr = std::unique_ptr<ServiceStream>;

std::string api() { return std::string(pipe_api_name()); }

// The pipe's name on Windows, its socket's path on Linux.
std::string shown_name(std::string_view pipe_name) {
  // When the system name can't be built, the bare pipe name is shown instead; this text is only
  // for printed lines and never used to connect.
  const auto path = system_pipe_name(pipe_name);
  return path.ok() ? path.value() : std::string(pipe_name);
}

// Exchange on a stream opened directly: one write call, one bounded read.
WorkerResult exchange_directly(ServiceStream& stream, const std::string& request) {
  // write_once yields either a StreamError or a byte count, so a call that succeeds may still have
  // written only part of the request.
  const auto written = stream.write_once(request);
  if (const auto* error = std::get_if<StreamError>(&written)) {
    print_line("Failed to write to debug pipe, error code: " + std::to_string(error->code), Level::Warning);
    return core::fail("Failed to write to debug pipe, error: " + std::to_string(error->code));
  }
  const std::size_t count = std::get<std::size_t>(written);
  // A short count is final, with no second write for the rest: 10 bytes of a 25-byte request
  // prints "Written: 10/25" and returns a failure.
  if (count < request.size()) {
    print_line("Failed to write complete request to debug pipe. Written: " + std::to_string(count) + "/" +
                   std::to_string(request.size()),
               Level::Warning);
    return core::fail("Incomplete write to debug pipe");
  }
  print_line("Successfully wrote request to debug pipe. Bytes: " + std::to_string(count));
  print_line("Debug pipe client trying to read response...");
  const auto read = stream.read_once(DEBUG_PIPE_READ_LIMIT);
  if (const auto* error = std::get_if<StreamError>(&read)) {
    const std::string text = "Failed to read response from debug pipe, error: " + std::to_string(error->code);
    print_line(text, Level::Warning);
    return core::fail(text);
  }
  const std::string& bytes = std::get<std::string>(read);
  // A read of zero bytes is no error to the stream, but it counts as a failure here so that the
  // command never receives an empty reply as success.
  if (bytes.empty()) {
    print_line("No data read from debug pipe (0 bytes) or connection closed by server.");
    return core::fail("No data/empty response from debug pipe");
  }
  // The reply becomes valid UTF-8 text, whatever bytes arrived. The printed count is that of the
  // raw bytes, so it can differ from the length of the text.
  std::string text = utf8::to_lossy(bytes);
  print_line("Received response from debug pipe (" + std::to_string(bytes.size()) + " bytes): " + text);
  return text;
}

// Attempt 1. True when the pipe opened: then this attempt was final.
bool debug_pipe_directly(const std::string& request, ResultSender& sender, const WorkerSettings& settings) {
  print_line("First trying debug pipe: " + shown_name(DEBUG_PIPE_NAME));
  print_line("Attempting direct " + api() + " connection");
  auto opened = open_service_stream(DEBUG_PIPE_NAME, OpenMode::DebugDirect);
  if (const auto* error = std::get_if<StreamError>(&opened)) {
    print_line("Failed to connect with " + api() + ", error code: " + std::to_string(error->code) + " (" +
               std::string(access_denied_code_text()) + ")");
    // The hint is extra output for one kind of error; every failure to open leaves the sender
    // unused and lets the next path try.
    if (is_access_denied(*error)) {
      print_line(
          "Access denied error detected. Make sure service is running and pipe was created with proper permissions.");
    }
    return false;
  }
  {
    // The inner block owns the stream, so it is destroyed before the closing line below is
    // printed.
    auto stream = std::get<StreamPtr>(std::move(opened));
    // The check must come before the exchange, since the request must not reach a pipe served by
    // another program. Failing it returns false with nothing sent, so the remaining paths still
    // run.
    if (auto checked = stream->check_server(settings.service_program); !checked.ok()) {
      print_line("Debug pipe closed without writing: " + checked.error(), Level::Warning);
      return false;
    }
    print_line("Successfully connected to debug pipe via " + api() + "!");
    // Success and failure are both sent, and the function then returns true either way. A request
    // that may already have reached the service is therefore not repeated over another path.
    sender.send(exchange_directly(*stream, request));
  }
  print_line("Direct " + api() + " communication with debug pipe complete.");
  return true;
}

// A connected stream that passed the server check, or the connection error.
std::variant<StreamPtr, std::string> connect_checked(std::string_view pipe_name,
                                                     const WorkerSettings& settings) {
  // Unlike the direct attempt, this open uses the mode that waits when the pipe is busy.
  auto connected = open_service_stream(pipe_name, OpenMode::WaitWhenBusy);
  if (const auto* error = std::get_if<StreamError>(&connected)) return error->text;
  auto stream = std::get<StreamPtr>(std::move(connected));
  // Both kinds of failure end up as plain text, so callers handle them alike. Returning here also
  // destroys the stream that failed the check.
  if (auto checked = stream->check_server(settings.service_program); !checked.ok()) return checked.error();
  return stream;
}

// Attempt 2. True when a result was sent.
bool debug_pipe_through_local_socket(const std::string& request, ResultSender& sender,
                                     const WorkerSettings& settings) {
  print_line("Trying debug pipe through the local socket layer: " + shown_name(DEBUG_PIPE_NAME));
  // Resolved here only to print it and to stop early on a bad name; connect_checked takes the
  // unresolved pipe name.
  const auto path = system_pipe_name(DEBUG_PIPE_NAME);
  if (!path.ok()) {
    print_line("Could not create debug pipe name: " + path.error());
    return false;
  }
  print_line("Converted to FileSystem name: " + path.value());
  auto connected = connect_checked(DEBUG_PIPE_NAME, settings);
  if (const auto* error = std::get_if<std::string>(&connected)) {
    print_line("Debug pipe not available through the local socket layer: " + *error);
    return false;
  }
  print_line("Successfully connected to debug pipe");
  // pipe_round_trip gets the sender by reference and delivers the reply itself, so an ok status
  // means there is nothing left to send here.
  const auto exchanged = pipe_round_trip(*std::get<StreamPtr>(connected), request, sender);
  if (!exchanged.ok()) {
    print_line("Failed to communicate with debug pipe: " + exchanged.error(), Level::Warning);
    return false;
  }
  return true;
}

// One attempt on the service socket: empty when a result was sent, else the
// failure text the last attempt sends.
std::optional<std::string> service_socket_attempt(int attempt, const std::string& request, ResultSender& sender,
                                                  const WorkerSettings& settings) {
  print_line("Connection attempt #" + std::to_string(attempt) + " to updater service");
  const auto path = system_pipe_name(SERVICE_SOCKET_NAME);
  // A name that can't be built counts as a failed attempt like any other: it is retried, and its
  // text is sent if this was the last one.
  if (!path.ok()) return "Failed to create namespace name: " + path.error();
  auto connected = connect_checked(SERVICE_SOCKET_NAME, settings);
  if (const auto* error = std::get_if<std::string>(&connected)) {
    const std::string text = "Failed to connect to updater service: " + *error;
    print_line(text, Level::Warning);
    return text;
  }
  print_line("Successfully connected to updater service");
  const auto exchanged = pipe_round_trip(*std::get<StreamPtr>(connected), request, sender);
  if (exchanged.ok()) return std::nullopt;
  print_line("Error with service communication: " + exchanged.error(), Level::Warning);
  return exchanged.error();
}

}  // namespace

void updater_request_worker(std::string request, ResultSender sender, WorkerSettings settings) {
  if (debug_pipe_directly(request, sender, settings)) return;
  if (debug_pipe_through_local_socket(request, sender, settings)) return;
  // With two attempts, a first failure leads to a pause and a second try; a second failure is
  // sent. The first failure's text is dropped, so the command sees only the latest reason.
  for (int attempt = 1; attempt <= SERVICE_CONNECT_ATTEMPTS; ++attempt) {
    const auto failure = service_socket_attempt(attempt, request, sender, settings);
    if (!failure) return;
    // Tested before the sleep so that the command gets the final failure at once instead of after
    // another retry_delay.
    if (attempt == SERVICE_CONNECT_ATTEMPTS) {
      sender.send(core::fail(*failure));
      return;
    }
    std::this_thread::sleep_for(settings.retry_delay);
  }
}

}  // namespace updater
