#pragma once
// The "http" plugin: fetch for pages through libcurl, only to URLs the context's fetch
// allow-list admits, redirects not followed. Cookies persist in ".cookies" in the program's
// local data folder. Each request runs on a thread of its own.

#include <memory>

#include "host/plugin.h"

namespace plugins {

std::unique_ptr<host::Plugin> make_http_plugin();

}  // namespace plugins
