/*
 * Keeps one process-wide updater configuration behind a mutex and builds such configurations from
 * JSON settings. Registering again replaces the earlier value, and readers get their own copy, so
 * they use it without holding the lock.
 */
#include "updater/self_update_state.h"

#include <mutex>

namespace updater {
namespace {

struct State {
  std::mutex mutex;
  std::optional<SelfUpdateConfig> config;
};

// Allocated once and never destroyed, so the mutex stays usable for threads still running while
// the process exits.
State& state() {
  static auto* instance = new State();
  return *instance;
}

}  // namespace

void register_self_update_config(SelfUpdateConfig config) {
  std::lock_guard lock(state().mutex);
  state().config = std::move(config);
}

std::optional<SelfUpdateConfig> registered_self_update_config() {
  std::lock_guard lock(state().mutex);
  return state().config;
}

core::Result<SelfUpdateConfig> self_update_config_from(const nlohmann::json& plugin_settings,
                                                       const std::string& current_version) {
  if (!plugin_settings.is_object()) return core::fail("the updater settings are not an object");
  const auto endpoints = plugin_settings.find("endpoints");
  if (endpoints == plugin_settings.end() || !endpoints->is_array()) {
    return core::fail("the updater settings have no `endpoints` list");
  }
  // Members not set below keep the defaults of SelfUpdateConfig. An empty endpoint list is
  // accepted here and refused later by check_for_update.
  SelfUpdateConfig config;
  for (const auto& endpoint : *endpoints) {
    if (!endpoint.is_string()) return core::fail("an updater endpoint is not text");
    config.endpoints.push_back(endpoint.get<std::string>());
  }
  const auto key = plugin_settings.find("pubkey");
  if (key == plugin_settings.end() || !key->is_string())
    return core::fail("the updater settings have no `pubkey`");
  config.public_key = key->get<std::string>();
  config.current_version = current_version;
  return config;
}

}  // namespace updater
