#pragma once
// The elevated update mode ("--update-app"): check, download, verify and
// install with the updater plugin's settings, then end the process.
// UI thread; it blocks it until the process ends.

#include <chrono>
#include <functional>
#include <optional>

#include "host/app_handle.h"
#include "updater/self_updater.h"

namespace updater {

inline constexpr std::chrono::milliseconds ELEVATED_UPDATE_PAUSE{2000};

// What the mode ends the process with: 0 no update or installed, 1 failed.
int run_update_to_exit_code(const SelfUpdateConfig& config);

// Prints the start line, pauses, builds the updater from `plugin_config`
// (failing when the plugin registered none, which stops start-up), runs it
// and ends the process through app.exit with the exit code.
host::OpResult run_elevated_update_mode(host::AppHandle& app,
                                        const std::function<std::optional<SelfUpdateConfig>()>& plugin_config,
                                        std::chrono::milliseconds pause = ELEVATED_UPDATE_PAUSE);

}  // namespace updater
