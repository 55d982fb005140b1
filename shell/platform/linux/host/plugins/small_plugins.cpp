// Plugins with little to do on this platform: os, process.
#include "builtin_plugins.h"
#include "gtk_host.h"
#include "host/json_args.h"
#include "linux_plugins.h"

namespace host::gtk {
namespace {

class OsPlugin : public Plugin {
 public:
  OsPlugin() : Plugin("os") {
    // A fixed answer, as this host is built for Linux only.
    add_operation("platform", [](const PluginCall&, ReplyPtr reply) { reply->resolve("linux"); });
  }
};

class ProcessPlugin : public Plugin {
 public:
  ProcessPlugin() : Plugin("process") {
    add_operation("exit", [](const PluginCall& call, ReplyPtr reply) {
      const auto code = required_arg<int>(call.args, "code");
      // Answer first: exit() starts the shutdown, after which the reply might no longer reach the
      // page.
      reply->resolve(nullptr);
      call.app.exit(code);
    });
    add_operation("restart", [](const PluginCall& call, ReplyPtr reply) {
      // Same order as in "exit". The restart goes through gtk_host() because request_restart()
      // belongs to GtkHost and isn't part of the AppHandle overrides.
      reply->resolve(nullptr);
      gtk_host(call.app).request_restart();
    });
  }
};

}  // namespace

std::unique_ptr<Plugin> make_os_plugin() { return std::make_unique<OsPlugin>(); }
std::unique_ptr<Plugin> make_process_plugin() { return std::make_unique<ProcessPlugin>(); }

}  // namespace host::gtk
