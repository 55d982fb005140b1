#pragma once
// The setup step: window title, start-up arguments, deep links, scheme
// registration, tray and close-to-hide. UI thread, once.

#include <functional>

#include "application_context.h"
#include "host/app_handle.h"
#include "lib/deep_links/deep_link.h"

namespace setup {

inline constexpr const char* kUpdateAppSwitch = "--update-app";

using ElevatedUpdate = std::function<host::OpResult(host::AppHandle&)>;

// Any failure it answers stops start-up.
host::OpResult setup_app(host::AppHandle& app, const context::PackageInfo& package,
                         const ElevatedUpdate& elevated_update,
                         const deep_links::NanoClock& clock = deep_links::system_now);

}  // namespace setup
