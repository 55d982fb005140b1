/*
 * Sends the request, collects the reply up to the end of the stream and passes it to the sender.
 * Stream errors go back through the returned status instead, so the caller must handle both
 * routes.
 */
#include "updater/pipe_round_trip.h"

#include "runtime/stdout_lines.h"

namespace updater {

using runtime::print_line;

core::Status pipe_round_trip(ServiceStream& stream, const std::string& request, ResultSender& sender) {
  print_line("Writing request to socket...");
  if (auto written = stream.write_all(request); !written.ok()) return written;
  print_line("Reading response from service...");
  std::string reply;
  if (auto read = stream.read_to_end(reply); !read.ok()) return read;
  // Size and text are printed before the reply is moved into the sender.
  print_line("Got response from service: " + std::to_string(reply.size()) + " bytes");
  if (reply.empty()) {
    sender.send(core::fail("Empty response from service"));
  } else {
    print_line("Response: " + reply);
    sender.send(std::move(reply));
  }
  return core::Done{};
}

}  // namespace updater
