/*
 * Builds installer names from the process id and a counter, so names differ between calls and
 * between running processes.
 */
#include <unistd.h>

#include <atomic>

#include "updater_client/update_platform.h"

namespace updater_client {

std::string manifest_platform_key() { return "linux-x86_64"; }

std::string fresh_installer_name() {
  static std::atomic<unsigned> counter{0};
  return "quorvelant_update_" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
}

}  // namespace updater_client
