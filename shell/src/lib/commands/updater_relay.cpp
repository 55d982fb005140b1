// communicate_with_updater_service: the relay to the updater service. Until
// the relay lands, the call fails with a clear text instead of hanging.
#include "lib/dispatch/command_table.h"

namespace dispatch {

void add_updater_relay_command(CommandTable& table) {
  table["communicate_with_updater_service"] = {CommandKind::Async, {"request"}, [](CommandContext&, const TextArgs&) {
    return CommandResult::fail("The updater service relay is not available in this build");
  }};
}

}  // namespace dispatch
