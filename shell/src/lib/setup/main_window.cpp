/*
 * Looks the main window up by label on each call and joins name and version into its title.
 */
#include "lib/setup/main_window.h"

namespace setup {

host::WindowHandle* get_main_window(host::AppHandle& app) { return app.window(kMainWindowLabel); }

std::string main_window_title(const context::PackageInfo& package) {
  return package.product_name + " v" + package.version;
}

}  // namespace setup
