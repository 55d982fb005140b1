#pragma once
// Settings of the host's plugins, one JSON object per plugin name.

#include <nlohmann/json.hpp>

namespace context {

// {"deep-link": {...}, "updater": {...}}
nlohmann::json plugin_settings();

}  // namespace context
