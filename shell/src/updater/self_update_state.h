#pragma once
// The updater plugin's state: the settings it was built with. The host's
// updater plugin registers them when it starts (before the setup step); the
// elevated update mode builds its updater from them. Thread: any.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/result/result.hpp"
#include "updater/self_updater.h"

namespace updater {

void register_self_update_config(SelfUpdateConfig config);
// nullopt until the plugin registered its settings.
std::optional<SelfUpdateConfig> registered_self_update_config();

// The settings from the context's "updater" plugin settings ({"endpoints":
// [...], "pubkey": "..."}) and the program's version. Fails naming the
// member that is missing or of the wrong type.
core::Result<SelfUpdateConfig> self_update_config_from(const nlohmann::json& plugin_settings,
                                                       const std::string& current_version);

}  // namespace updater
