#pragma once
// The "updater" plugin: the framework updater (check, then download and install), over the
// self-update core with the context's updater settings. The web app's fallback when the
// updater service cannot help, and what the elevated update mode builds on. The blocking work
// runs on a thread of its own.

#include <memory>

#include "host/plugin.h"

namespace plugins {

std::unique_ptr<host::Plugin> make_updater_plugin();

}  // namespace plugins
