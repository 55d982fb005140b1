#pragma once
// The script that gives every page `window.__QUORVELANT__` before its own scripts run.

#include <string>

namespace host::gtk {

// The name pages post to; also registered on each web view's content manager.
inline constexpr const char* kBridgeHandlerName = "quorvelant";

// `nonce` is a per-window secret kept in the bridge's closure: a frame of another origin
// that reaches the raw message handler cannot forge calls without it.
std::string bridge_script(const std::string& window_label, const std::string& platform,
                          const std::string& nonce);

}  // namespace host::gtk
