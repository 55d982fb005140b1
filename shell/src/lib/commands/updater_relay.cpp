// communicate_with_updater_service: the relay to the updater service. Async:
// its wait for the service happens on a pool worker, never the UI thread.
#include "updater/communicate_with_updater_service.h"
#include "lib/dispatch/command_table.h"

namespace dispatch {

void add_updater_relay_command(CommandTable& table) {
  table["communicate_with_updater_service"] = {
      CommandKind::Async, {"request"}, [](CommandContext&, const TextArgs& args) -> CommandResult {
        auto reply = updater::communicate_with_updater_service(args.at("request"));
        if (!reply.ok()) return core::fail(reply.error());
        return std::move(reply).value();
      }};
}

}  // namespace dispatch
