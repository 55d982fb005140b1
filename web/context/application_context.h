#pragma once
// The built-in configuration of the desktop program. Built once at start by
// build_application_context(); nothing changes it afterwards.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/semver/semver.hpp"
#include "embedded_assets.h"

namespace context {

struct PackageInfo {
  std::string product_name;  // "Jexa Helpdesk"
  std::string version;       // "0.3.17"
  std::string identifier;    // "com.jexa.quorvelant"
  semver::Version semver;    // version, parsed
};

// One window the program creates at start. Sizes are logical pixels.
struct WindowConfig {
  std::string label = "main";
  bool create = true;
  std::string url = "index.html";  // an app path, or an absolute remote URL
  std::string title;
  int width = 800;
  int height = 600;
  bool center = false;
  std::optional<int> x, y;
  std::optional<int> min_width, min_height, max_width, max_height;
  bool resizable = true, maximizable = true, minimizable = true, closable = true;
  bool decorations = true;
  bool shadow = true;
  bool visible = true, focus = true, focusable = true;
  bool maximized = false, fullscreen = false, transparent = false;
  bool always_on_top = false, always_on_bottom = false, skip_taskbar = false;
  bool content_protected = false, visible_on_all_workspaces = false;
  bool drag_drop_enabled = true;
  bool zoom_hotkeys_enabled = false, browser_extensions_enabled = false, incognito = false;
  bool javascript_disabled = false;
  bool use_https_scheme = false;  // pages use the plain local address
  // Theme, user agent, proxy, background colour and the like stay at the host's defaults.
};

// Which pages a grant covers: the app's own local pages, and remote pages whose
// URL matches one of the patterns ("https://**").
struct GrantContext {
  bool local = true;
  std::vector<std::string> remote_urls;
};

// Operations of the host ("plugin:window|minimize") that pages in some windows may call.
struct Grant {
  std::string capability;             // the capability that brought it in
  std::vector<std::string> windows;   // window labels
  GrantContext context;
  std::vector<std::string> operations;
};

// URL allow-lists of the operations that reach out.
struct Scopes {
  std::vector<std::string> fetch;              // the fetch operations
  std::vector<std::string> open_url_main;      // opener, window "main" only
  std::vector<std::string> open_url_any;       // opener, every caller
};

struct SecuritySettings {
  std::optional<std::string> content_security_policy;  // none
  std::vector<std::string> capabilities;               // enabled, in order
};

struct ApplicationContext {
  PackageInfo package;
  std::vector<WindowConfig> windows;
  SecuritySettings security;
  std::vector<Grant> grants;
  Scopes scopes;
  // Keyed by plugin name: "deep-link", "updater".
  nlohmann::json plugins = nlohmann::json::object();
  std::vector<std::string> bundle_icons;
  std::string dev_url;      // build setting: the development server
  std::string frontend_dist;  // build setting: where the built web app was taken from
  // Embedded path of the default window icon, also the tray's icon.
  std::string default_window_icon = "/128x128.png";
  EmbeddedAssetTable assets;
};

ApplicationContext build_application_context();

}  // namespace context
