/*
 * Names the manifest entry for this build and picks the installer download folder from the
 * environment. Variables set to an empty string count as unset, and without HOME the cache path
 * starts at /tmp.
 */
#include "updater_client/update_platform.h"

#include <cstdlib>

namespace updater_client {

std::string manifest_platform_key() { return "linux-x86_64"; }

std::filesystem::path default_installer_folder() {
  if (const char* configured = std::getenv("QUORVELANT_UPDATE_DIR"); configured && *configured) return configured;
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) {
    return std::filesystem::path(cache) / "quorvelant" / "updates";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : "/tmp") / ".cache" / "quorvelant" / "updates";
}

}  // namespace updater_client
