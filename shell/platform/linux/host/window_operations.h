#pragma once
// "plugin:window|..." operations on the GTK windows. `label` picks the window;
// without it the caller's own window.

#include <memory>

#include "host/plugin.h"

namespace host::gtk {

std::unique_ptr<Plugin> make_window_plugin();

}  // namespace host::gtk
