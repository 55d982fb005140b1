#pragma once
// Window "main", the one web-view window of the program. UI thread.

#include <string>

#include "application_context.h"
#include "host/app_handle.h"

namespace setup {

inline constexpr const char* kMainWindowLabel = "main";

// nullptr when the window does not exist.
host::WindowHandle* get_main_window(host::AppHandle& app);

// "{product name} v{version}".
std::string main_window_title(const context::PackageInfo& package);

}  // namespace setup
