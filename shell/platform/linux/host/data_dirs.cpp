/*
 * Builds the program's per-user paths from GLib's XDG folders, without creating any of them, and
 * finds the running executable through /proc.
 */
#include "data_dirs.h"

#include <glib.h>

namespace host::gtk {

std::filesystem::path local_data_dir(const std::string& identifier) {
  return std::filesystem::path(g_get_user_data_dir()) / identifier;
}

std::filesystem::path cache_dir(const std::string& identifier) {
  return std::filesystem::path(g_get_user_cache_dir()) / identifier;
}

std::filesystem::path log_file_path() {
  return std::filesystem::path(g_get_user_state_dir()) / "quorvelant" / "quorvelant.log";
}

std::filesystem::path executable_path() {
  std::error_code error;
  // An unreadable link gives an empty path instead of an exception.
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : path;
}

}  // namespace host::gtk
