#pragma once
// Per-user folders and files of the program.

#include <filesystem>
#include <string>

namespace host::gtk {

// $XDG_DATA_HOME/<identifier>: web-view storage and the HTTP cookie file ".cookies".
std::filesystem::path local_data_dir(const std::string& identifier);
// $XDG_CACHE_HOME/<identifier>
std::filesystem::path cache_dir(const std::string& identifier);
// $XDG_STATE_HOME/quorvelant/quorvelant.log: the log file support asks users for.
std::filesystem::path log_file_path();
// The running program's own path.
std::filesystem::path executable_path();

}  // namespace host::gtk
