#pragma once
// Per-user folders of the program, each joined with the application identifier.

#include <filesystem>
#include <string>

namespace host::gtk {

// $XDG_DATA_HOME/<identifier>: web-view storage and the HTTP cookie file ".cookies".
std::filesystem::path local_data_dir(const std::string& identifier);
// $XDG_CACHE_HOME/<identifier>
std::filesystem::path cache_dir(const std::string& identifier);
// The running program's own path.
std::filesystem::path executable_path();

}  // namespace host::gtk
