/*
 * Answers two operations, check and download_and_install, by running the self-update core on
 * detached threads and settling the caller's reply from there. start() registers the settings that
 * both operations look up when called. A check leaves the update it found in last_found_, and
 * download_and_install takes its update from there and not from the call's arguments, so a
 * successful check has to come first.
 */
#include "plugins/updater_plugin.h"

#include <mutex>
#include <optional>
#include <thread>

#include "updater/self_update_state.h"

namespace plugins {
namespace {

using host::AppHandle;
using host::Plugin;
using host::PluginCall;
using host::ReplyPtr;

// A missing pub_date becomes JSON null, so the "date" key is present either way.
nlohmann::json describe(const updater::AvailableUpdate& update) {
  return {{"version", update.version},
          {"currentVersion", update.current_version},
          {"body", update.notes},
          {"date", update.pub_date ? nlohmann::json(*update.pub_date) : nlohmann::json(nullptr)}};
}

class UpdaterPlugin : public Plugin {
 public:
  UpdaterPlugin() : Plugin("updater") {
    add_operation("check", [this](const PluginCall& call, ReplyPtr reply) { check(call, std::move(reply)); });
    add_operation("download_and_install", [this](const PluginCall& call, ReplyPtr reply) {
      download_and_install(call, std::move(reply));
    });
  }

  void start(AppHandle& app) override {
    const auto& ctx = app.context();
    auto config = updater::self_update_config_from(ctx.plugins.value("updater", nlohmann::json::object()),
                                                   ctx.package.version);
    // Without usable settings the operations say why; start-up goes on.
    if (config.ok()) updater::register_self_update_config(config.value());
  }

 private:
  void check(const PluginCall&, ReplyPtr reply) {
    auto config = updater::registered_self_update_config();
    if (!config) return reply->reject("The updater is not configured");
    std::thread([this, config = *config, reply] {
      auto found = updater::check_for_update(config);
      if (!found.ok()) return reply->reject(found.error());
      // Runs before the reply, so a page that asks for the install as soon as it hears of the
      // update finds it remembered. An empty result is stored too and clears an earlier find; a
      // failed check has returned above and leaves it.
      remember(found.value());
      reply->resolve(found.value() ? describe(*found.value()) : nlohmann::json(nullptr));
    }).detach();
  }

  void download_and_install(const PluginCall& call, ReplyPtr reply) {
    auto config = updater::registered_self_update_config();
    const auto update = remembered();
    if (!config) return reply->reject("The updater is not configured");
    if (!update) return reply->reject("No update to install: check for updates first");
    // The thread outlives this call, so it gets copies of the label, config and update, and the
    // app's address in place of the call itself.
    AppHandle* app = &call.app;
    const std::string label = call.window_label;
    std::thread([config = *config, update = *update, reply, app, label] {
      updater::DownloadCallbacks callbacks;
      callbacks.on_chunk = [app, label](std::size_t length, std::optional<std::uint64_t> total) {
        app->emit_to(label, "updater://progress",
                     {{"chunkLength", length},
                      {"contentLength", total ? nlohmann::json(*total) : nlohmann::json(nullptr)}});
      };
      callbacks.on_finished = [app, label] { app->emit_to(label, "updater://finished", nullptr); };
      const auto installed = updater::download_and_install(config, update, callbacks);
      if (!installed.ok()) return reply->reject(installed.error());
      reply->resolve(nullptr);
      // The installer replaces this program.
      app->exit(0);
    }).detach();
  }

  void remember(std::optional<updater::AvailableUpdate> update) {
    std::lock_guard lock(mutex_);
    last_found_ = std::move(update);
  }
  std::optional<updater::AvailableUpdate> remembered() {
    std::lock_guard lock(mutex_);
    return last_found_;
  }

  std::mutex mutex_;
  // Written on the check thread and read by the install operation, so both go through mutex_;
  // remembered() hands out a copy.
  std::optional<updater::AvailableUpdate> last_found_;
};

}  // namespace

std::unique_ptr<host::Plugin> make_updater_plugin() { return std::make_unique<UpdaterPlugin>(); }

}  // namespace plugins
