/*
 * Assembles the application's configuration in one value: package identity, the main window,
 * capability names, grants, scopes, plugin settings and embedded web files. The version is parsed
 * first, so a malformed one throws before any field is filled. The rest comes from constants and
 * from the other builder functions.
 */
#include <stdexcept>

#include "application_context.h"
#include "context_settings.h"
#include "grants.h"
#include "plugin_settings.h"

namespace context::generated {
const EmbeddedAssetTable& embedded_asset_table();
}

namespace context {
namespace {

constexpr const char* kProductName = "Jexa Helpdesk";
constexpr const char* kIdentifier = "com.jexa.quorvelant";

WindowConfig main_window() {
  WindowConfig window;
  // desktop_grants() ties its main-window grant to this label, so the two must change together.
  window.label = "main";
  window.url = "index.html";
  window.title = kProductName;
  window.width = 1440;
  window.height = 900;
  window.center = true;
  window.decorations = false;  // the web app draws its own title bar
  return window;
}

}  // namespace

ApplicationContext build_application_context() {
  ApplicationContext ctx;
  const auto version = semver::parse(settings::kVersion).version;
  if (!version) throw std::runtime_error(std::string("invalid package version ") + settings::kVersion);
  ctx.package = {kProductName, settings::kVersion, kIdentifier, *version};
  ctx.windows = {main_window()};
  // A test compares this list in order. Only the first two names have an entry in
  // desktop_grants().
  ctx.security.capabilities = {"desktop-capability", "auth-window-capability", "android-capability",
                               "ios", "default"};
  ctx.grants = desktop_grants();
  ctx.scopes = desktop_scopes();
  ctx.plugins = plugin_settings();
  ctx.bundle_icons = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png",
                      "icons/icon.icns", "icons/icon.ico"};
  ctx.dev_url = "http://localhost:5173/";
  ctx.frontend_dist = settings::kFrontendDist;
  ctx.assets = generated::embedded_asset_table();
  return ctx;
}

}  // namespace context
