// The toast command, the pending-notification store and the three iOS
// launch-notification stubs, which answer null on the desktop.
#include "lib/dispatch/command_table.h"
#include "lib/notifications/pending_notifications.h"
#include "lib/notifications/toast_command.h"

namespace dispatch {
namespace {

CommandResult answer_null(CommandContext&, const TextArgs&) { return null_result(); }

}  // namespace

// The lambdas capture nothing and take their services from the context on each call, so the table
// can be built without any service. Assigning by name means a later entry with the same name
// replaces the earlier one.
void add_notification_commands(CommandTable& table) {
  table["send_winrt_notification_with_sound"] = {
      CommandKind::Async, {"title", "body"}, [](CommandContext& context, const TextArgs& args) {
        // The notifier is dereferenced here, so the services must hold a non-null one.
        return from_status(notifications::send_toast(*context.services.notifier, args.at("title"), args.at("body")));
      }};
  table["store_pending_notification"] = {
      CommandKind::Async, {"data"}, [](CommandContext& context, const TextArgs& args) {
        // Store, get and clear go through the same services.pending pointer, and as Async commands
        // they may run on worker threads.
        return from_status(context.services.pending->store(args.at("data")));
      }};
  table["get_pending_notification"] = {CommandKind::Async, {}, [](CommandContext& context, const TextArgs&) {
    return from_optional_text(context.services.pending->get());
  }};
  table["clear_pending_notification"] = {CommandKind::Async, {}, [](CommandContext& context, const TextArgs&) {
    return from_status(context.services.pending->clear());
  }};
  // Accepts "data" but drops it, so a later get_ios_launch_notification still answers null.
  table["store_ios_launch_notification"] = {CommandKind::Async, {"data"}, answer_null};
  table["get_ios_launch_notification"] = {CommandKind::Async, {}, answer_null};
  table["clear_ios_launch_notification"] = {CommandKind::Async, {}, answer_null};
}

}  // namespace dispatch
