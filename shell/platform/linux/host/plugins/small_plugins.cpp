// Plugins with little to do on this platform: os, process, updater.
#include "builtin_plugins.h"
#include "gtk_host.h"
#include "host/json_args.h"
#include "linux_plugins.h"

namespace host::gtk {
namespace {

class OsPlugin : public Plugin {
 public:
  OsPlugin() : Plugin("os") {
    add_operation("platform", [](const PluginCall&, ReplyPtr reply) { reply->resolve("linux"); });
  }
};

class ProcessPlugin : public Plugin {
 public:
  ProcessPlugin() : Plugin("process") {
    add_operation("exit", [](const PluginCall& call, ReplyPtr reply) {
      const auto code = required_arg<int>(call.args, "code");
      reply->resolve(nullptr);
      call.app.exit(code);
    });
    add_operation("restart", [](const PluginCall& call, ReplyPtr reply) {
      reply->resolve(nullptr);
      gtk_host(call.app).request_restart();
    });
  }
};

// The update flow on Linux arrives with the updater service; until then every operation
// says so instead of pretending there is nothing to install.
constexpr const char* kUpdaterUnavailable =
    "Updates are not available in this Linux build yet; install new versions from the package";

class UpdaterPlugin : public Plugin {
 public:
  UpdaterPlugin() : Plugin("updater") {
    for (const char* name : {"check", "download", "install", "download_and_install"}) {
      add_operation(name, [](const PluginCall&, ReplyPtr reply) { reply->reject(kUpdaterUnavailable); });
    }
  }
};

}  // namespace

std::unique_ptr<Plugin> make_os_plugin() { return std::make_unique<OsPlugin>(); }
std::unique_ptr<Plugin> make_process_plugin() { return std::make_unique<ProcessPlugin>(); }
std::unique_ptr<Plugin> make_updater_plugin() { return std::make_unique<UpdaterPlugin>(); }

}  // namespace host::gtk
