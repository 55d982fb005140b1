/*
 * Gathers the rows of the command families into one table and gives the bodies their conversions
 * from service results to replies.
 */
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

CommandResult null_result() { return nullptr; }

CommandResult from_status(const core::Status& status) {
  return status.ok() ? null_result() : core::fail(status.error());
}

CommandResult from_optional_text(const core::Result<std::optional<std::string>>& result) {
  if (!result.ok()) return core::fail(result.error());
  // Success without a value becomes JSON null, while an empty string stays a string.
  if (!result.value()) return null_result();
  return *result.value();
}

}  // namespace dispatch
