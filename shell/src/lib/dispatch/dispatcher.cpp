/*
 * dispatch picks the row and the thread; run_command then reads the arguments, runs the body and
 * settles the reply. Unknown names, bad arguments, failed results and standard exceptions all end
 * as rejections.
 */
#include "lib/dispatch/dispatcher.h"

#include <exception>

#include "lib/dispatch/command_args.h"

namespace dispatch {
namespace {

void run_command(const std::string& name, const CommandSpec& spec, CommandContext context,
                 const nlohmann::json& args, host::Reply& reply) {
  auto text_args = read_text_args(name, spec.text_args, args);
  if (!text_args.ok()) {
    reply.reject(text_args.error());
    return;
  }
  try {
    auto result = spec.body(context, text_args.value());
    // dump throws on a string that is not valid UTF-8; inside the try, that still rejects the
    // reply.
    if (result.ok()) reply.resolve_json_text(result.value().dump());
    else reply.reject(result.error());
  } catch (const std::exception& error) {
    reply.reject("command " + name + " failed: " + error.what());
  }
}

}  // namespace

void dispatch(const CommandTable& table, CommandContext context, const host::InvokeRequest& request,
              host::ReplyPtr reply, runtime::WorkerPool& pool) {
  const auto found = table.find(request.command);
  if (found == table.end()) {
    reply->reject("Command " + request.command + " not found");
    return;
  }
  const std::string& name = found->first;
  const CommandSpec& spec = found->second;
  if (spec.kind == CommandKind::Sync) {
    run_command(name, spec, context, request.args, *reply);
    return;
  }
  // name and spec refer into the table and are not copied, so its rows must stay in place. The
  // arguments are copied because the request is only borrowed for this call.
  pool.submit([&name, &spec, context, args = request.args, reply] {
    run_command(name, spec, context, args, *reply);
  });
}

}  // namespace dispatch
