// store_token, get_token, delete_token and clear_token_cache over the token store.
#include "lib/dispatch/command_table.h"
#include "token_manager/token_store.h"

namespace dispatch {

// Each row's key list is what run_command reads before the body starts, so args.at finds those
// keys. A key used in a body but left out of its list would throw std::out_of_range, which
// run_command turns into a rejection.
void add_token_commands(CommandTable& table) {
  table["get_token"] = {CommandKind::Async, {"service", "key"}, [](CommandContext& context, const TextArgs& args) {
    // A lookup that succeeds without a token resolves to JSON null; only a failed lookup rejects.
    return from_optional_text(context.services.tokens->get_token(args.at("service"), args.at("key")));
  }};
  table["store_token"] = {
      CommandKind::Async, {"service", "key", "value"}, [](CommandContext& context, const TextArgs& args) {
        return from_status(context.services.tokens->store_token(args.at("service"), args.at("key"), args.at("value")));
      }};
  table["delete_token"] = {CommandKind::Async, {"service", "key"}, [](CommandContext& context, const TextArgs& args) {
    return from_status(context.services.tokens->delete_token(args.at("service"), args.at("key")));
  }};
  table["clear_token_cache"] = {CommandKind::Async, {}, [](CommandContext& context, const TextArgs&) {
    return from_status(context.services.tokens->clear_token_cache());
  }};
}

}  // namespace dispatch
