/*
 * Splits calls by the command's prefix into two paths that keep one order: grant check, argument
 * shape, then lookup. The first step that fails rejects the reply and ends the call, so "not
 * found" is seen only by a caller that passed the grant check. Exceptions thrown before either
 * path returns end up in route().
 */
#include "host/bridge_router.h"

#include <exception>

#include "host/permissions.h"

namespace host {
namespace {

constexpr std::string_view kPluginPrefix = "plugin:";

// After the grant: a page that may not call at all learns nothing about its arguments.
bool refuse_unless_object(const BridgeCall& call, Reply& reply) {
  // PluginCall::args promises an object, and this check keeps that promise; an array, a string or
  // null is refused.
  if (call.args.is_object()) return false;
  reply.reject("invalid args for command " + call.command + ": expected an object");
  return true;
}

}  // namespace

void BridgeRouter::route(AppHandle& app, BridgeCall call, ReplyPtr reply) const {
  try {
    if (call.command.starts_with(kPluginPrefix)) {
      // The path gets its own copy of the pointer, so the catch below can still reject through
      // this one.
      route_operation(app, call, reply);
    } else {
      route_command(app, call, reply);
    }
  } catch (const std::exception& e) {
    // One place turns a thrown failure into the page's error text.
    reply->reject(call.command + " failed: " + e.what());
  }
}

void BridgeRouter::route_command(AppHandle& app, BridgeCall& call, ReplyPtr reply) const {
  const auto allowed =
      check_command_caller(ctx_.grants, call.window_label, call.page_url, call.command);
  if (!allowed.ok) {
    reply->reject(allowed.error);
    return;
  }
  if (refuse_unless_object(call, *reply)) return;
  if (!handler_) {
    reply->reject("Command " + call.command + " not found");
    return;
  }
  // Only args is moved out; command is copied because route() still needs it for the error text if
  // the handler throws.
  handler_(app, InvokeRequest{call.command, std::move(call.args), call.window_label, call.page_url}, reply);
}

void BridgeRouter::route_operation(AppHandle& app, BridgeCall& call, ReplyPtr reply) const {
  const auto allowed = check_operation(ctx_.grants, call.window_label, call.page_url, call.command);
  if (!allowed.ok) {
    reply->reject(allowed.error);
    return;
  }
  if (refuse_unless_object(call, *reply)) return;
  const std::string_view name(call.command);
  const auto bar = name.find('|');
  // For "plugin:store|get" the bar is at 12, so the id is the 5 characters from 7, "store".
  // Without a bar the length is huge and substr() cuts it at the end of the name.
  const auto plugin_id = name.substr(kPluginPrefix.size(), bar - kPluginPrefix.size());
  const auto operation_name = bar == std::string_view::npos ? std::string_view{} : name.substr(bar + 1);
  for (const auto& plugin : plugins_) {
    if (plugin->id() != plugin_id) continue;
    // An id match without the operation does not end the search, so a later plugin with the same
    // id may still answer.
    if (const auto* operation = plugin->operation(operation_name)) {
      (*operation)(PluginCall{app, call.window_label, call.page_url, std::move(call.args)}, reply);
      return;
    }
  }
  reply->reject("Command " + call.command + " not found");
}

}  // namespace host
