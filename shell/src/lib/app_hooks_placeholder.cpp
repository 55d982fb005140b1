// Placeholder bodies until the commands land.
#include "lib/app_hooks.h"

namespace lib {

// Success lets start-up go on, since a failure from this hook must stop it.
host::OpResult setup_app(host::AppHandle&, const context::ApplicationContext&) {
  return host::OpResult::success();
}

// Settles the reply at once, with the same text the router uses when it has no handler.
void invoke_handler(host::AppHandle&, const host::InvokeRequest& request, host::ReplyPtr reply) {
  reply->reject("Command " + request.command + " not found");
}

void on_second_instance(host::AppHandle&, const std::vector<std::string>&, const std::string&) {}

}  // namespace lib
