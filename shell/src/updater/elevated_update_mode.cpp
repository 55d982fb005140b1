/*
 * Runs one check, download and install pass on the calling thread and turns its outcome into a
 * process exit code. Error texts end up in the printed warnings, since only 0 or 1 reaches
 * app.exit.
 */
#include "updater/elevated_update_mode.h"

#include <thread>

#include "runtime/stdout_lines.h"

namespace updater {

using runtime::print_line;

int run_update_to_exit_code(const SelfUpdateConfig& config) {
  const auto checked = check_for_update(config);
  if (!checked.ok()) {
    print_line("Failed to check for updates: " + checked.error(), runtime::Level::Warning);
    return 1;
  }
  // The check answers a Result holding an optional: a failed check was handled above, and an empty
  // optional means there is nothing newer, which counts as success.
  if (!checked.value()) {
    print_line("No updates available");
    return 0;
  }
  DownloadCallbacks callbacks;
  callbacks.on_chunk = [](std::size_t length, std::optional<std::uint64_t>) {
    print_line("Downloaded chunk: " + std::to_string(length) + " bytes");
  };
  callbacks.on_finished = [] { print_line("Download finished"); };
  const auto installed = download_and_install(config, *checked.value(), callbacks);
  if (!installed.ok()) {
    print_line("Failed to download and install update: " + installed.error(), runtime::Level::Warning);
    return 1;
  }
  print_line("Update successfully installed");
  return 0;
}

host::OpResult run_elevated_update_mode(host::AppHandle& app,
                                        const std::function<std::optional<SelfUpdateConfig>()>& plugin_config,
                                        std::chrono::milliseconds pause) {
  print_line("Running update with elevated privileges");
  std::this_thread::sleep_for(pause);
  const auto config = plugin_config();
  if (!config) return host::OpResult::failure("the updater plugin is not registered");
  // Even a failed update (code 1) answers success here; a failure result is kept for missing
  // settings, where app.exit is not called.
  app.exit(run_update_to_exit_code(*config));
  return host::OpResult::success();
}

}  // namespace updater
