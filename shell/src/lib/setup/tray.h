#pragma once
// The tray icon that keeps the program reachable while window "main" is
// hidden, and its two handlers. UI thread.

#include <string>

#include "host/app_handle.h"

namespace setup {

// Id "main", tooltip, the items Show, Hide and Quit, menu on left click too,
// wired to the two handlers below. The AppHandle must outlive the tray.
host::TraySpec main_tray_spec(host::AppHandle& app);

// "show" shows, focuses, unminimizes; "hide" hides; "quit" exits with 0.
void tray_menu_handler(host::AppHandle& app, const std::string& item_id);

// Release of the left button toggles window "main"; other events do nothing.
void tray_icon_click_handler(host::AppHandle& app, const host::TrayEvent& event);

}  // namespace setup
