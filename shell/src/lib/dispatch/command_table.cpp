#include "lib/dispatch/command_table.h"

namespace dispatch {

CommandTable make_command_table() {
  CommandTable table;
  add_app_commands(table);
  add_token_commands(table);
  add_notification_commands(table);
  add_updater_relay_command(table);
  return table;
}

CommandResult null_result() { return CommandResult::ok(nullptr); }

CommandResult from_status(const runtime::Status& status) {
  return status.is_ok() ? null_result() : CommandResult::fail(status.error());
}

CommandResult from_optional_text(const runtime::Result<std::optional<std::string>>& result) {
  if (!result.is_ok()) return CommandResult::fail(result.error());
  if (!result.value()) return null_result();
  return CommandResult::ok(*result.value());
}

}  // namespace dispatch
