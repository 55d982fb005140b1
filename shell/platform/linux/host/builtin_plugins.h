#pragma once
// The framework's own operations: events, windows, web views and app identity.
// Registered before the program's plugins.

#include "host/plugin.h"

namespace host::gtk {

class GtkHost;

PluginList builtin_plugins();

// The host behind an AppHandle given to a plugin operation.
GtkHost& gtk_host(AppHandle& app);

}  // namespace host::gtk
