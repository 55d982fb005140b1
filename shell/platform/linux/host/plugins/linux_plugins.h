#pragma once
// The plugins the program registers that need the platform: GTK/WebKitGTK, GIO and libnotify.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/plugin.h"

namespace host::gtk {

using SecondInstanceCallback =
    std::function<void(AppHandle&, const std::vector<std::string>& args, const std::string& cwd)>;

std::unique_ptr<Plugin> make_shell_plugin();
std::unique_ptr<Plugin> make_os_plugin();
std::unique_ptr<Plugin> make_deep_link_plugin();
std::unique_ptr<Plugin> make_dialog_plugin();
std::unique_ptr<Plugin> make_process_plugin();
std::unique_ptr<Plugin> make_opener_plugin();
std::unique_ptr<Plugin> make_notification_plugin();
std::unique_ptr<Plugin> make_single_instance_plugin(SecondInstanceCallback callback);

}  // namespace host::gtk
