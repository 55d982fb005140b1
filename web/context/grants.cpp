/*
 * Builds the plugin operations that each desktop capability allows, and the URL patterns that go
 * with them. Names are grouped by plugin, turned into prefixed strings and joined into one flat
 * list per window. The event and window-query groups feed both lists, so an edit there changes the
 * main window and the sign-in window together. Every call builds new vectors and no state is kept.
 */
#include "grants.h"

#include <string>

#include "context_settings.h"

namespace context {
namespace {

using Ops = std::vector<std::string>;

// Keeps the given order: prefixed("event", {"emit", "listen"}) gives "plugin:event|emit" and
// "plugin:event|listen". Names are not checked, so a misspelt one just becomes a different string.
Ops prefixed(const std::string& plugin, std::initializer_list<const char*> names) {
  Ops ops;
  for (const char* name : names) ops.push_back("plugin:" + plugin + "|" + name);
  return ops;
}

// Duplicates are kept, so a name listed in two groups would appear twice. The two arguments must
// be different vectors, because insert may not read from the container it is growing.
void append(Ops& into, const Ops& more) { into.insert(into.end(), more.begin(), more.end()); }

Ops event_ops() { return prefixed("event", {"emit", "emit_to", "listen", "unlisten"}); }

// Reading windows and monitors: shared by "main" and the sign-in window.
Ops window_query_ops() {
  // Whatever is added here also reaches the sign-in window, internal_toggle_maximize included.
  // Operations for the main window alone belong in main_window_ops().
  return prefixed("window",
                  {"list", "available_monitors", "current_monitor", "primary_monitor",
                   "monitor_from_point", "cursor_position", "scale_factor", "theme", "title",
                   "inner_position", "outer_position", "inner_size", "outer_size",
                   "is_always_on_top", "is_closable", "is_decorated", "is_enabled", "is_focused",
                   "is_fullscreen", "is_maximizable", "is_maximized", "is_minimizable",
                   "is_minimized", "is_resizable", "is_visible", "internal_toggle_maximize"});
}

Ops main_window_ops() {
  Ops ops;
  append(ops, prefixed("app", {"name", "version", "identifier", "bundle_type", "framework_version"}));
  append(ops, prefixed("deep-link", {"get_current"}));
  append(ops, prefixed("dialog", {"ask", "confirm", "message", "open", "save"}));
  append(ops, event_ops());
  append(ops, prefixed("http", {"fetch", "fetch_send", "fetch_read_body", "fetch_cancel"}));
  append(ops, prefixed("image", {"from_bytes", "from_path", "new", "rgba", "size"}));
  append(ops, prefixed("menu", {"new", "default", "append", "prepend", "insert", "remove",
                                "remove_at", "items", "get", "popup", "text", "set_text",
                                "is_enabled", "set_enabled", "is_checked", "set_checked",
                                "set_icon", "set_accelerator", "set_as_app_menu",
                                "set_as_window_menu", "set_as_help_menu_for_nsapp",
                                "set_as_windows_menu_for_nsapp"}));
  append(ops, prefixed("notification",
                       {"show", "notify", "batch", "cancel", "get_pending", "get_active",
                        "remove_active", "is_permission_granted", "request_permission",
                        "check_permissions", "register_action_types", "register_listener",
                        "list_channels", "create_channel", "delete_channel"}));
  append(ops, prefixed("opener", {"open_url", "reveal_item_in_dir"}));
  append(ops, prefixed("os", {"platform"}));
  append(ops, prefixed("path", {"basename", "dirname", "extname", "is_absolute", "join",
                                "normalize", "resolve", "resolve_directory"}));
  append(ops, prefixed("process", {"exit", "restart"}));
  append(ops, prefixed("resources", {"close"}));
  append(ops, prefixed("tray", {"get_by_id", "new", "remove_by_id", "set_icon",
                                "set_icon_as_template", "set_menu", "set_title", "set_tooltip",
                                "set_visible", "set_show_menu_on_left_click",
                                "set_temp_dir_path"}));
  append(ops, prefixed("updater", {"check", "download", "install", "download_and_install"}));
  append(ops, prefixed("webview", {"create_webview", "create_webview_window", "get_all_webviews",
                                   "internal_toggle_devtools", "webview_close",
                                   "webview_position", "webview_size"}));
  append(ops, window_query_ops());
  // These stay out of window_query_ops() because the sign-in window uses that list too; of this
  // group it gets only close.
  append(ops, prefixed("window", {"minimize", "unminimize", "maximize",
                                  "toggle_maximize", "set_size", "center", "start_dragging",
                                  "show", "hide", "set_focus", "request_user_attention", "close",
                                  "destroy"}));
  return ops;
}

// Starts from the event group, then adds the window queries and close. Operations of other
// plugins, such as http or dialog, are left out, so a page in that window has to manage without
// them.
Ops auth_window_ops() {
  Ops ops = event_ops();
  append(ops, window_query_ops());
  append(ops, prefixed("window", {"close"}));
  return ops;
}

}  // namespace

std::vector<Grant> desktop_grants() {
  // The second field of each grant lists window labels; "main" is the label set by main_window().
  // Only the sign-in grant carries a URL pattern, while the main window's list is empty.
  return {
      {"desktop-capability", {"main"}, {true, {}}, main_window_ops()},
      {"auth-window-capability", {"microsoft-auth"}, {true, {"https://**"}}, auth_window_ops()},
      // "timezest-scheduler" has no grant at all.
  };
}

Scopes desktop_scopes() {
  Scopes scopes;
  scopes.fetch = {std::string("https://*.") + settings::kMakerDomain, "http://localhost:5173",
                  std::string("https://*.") + settings::kMakerSecondDomain};
  scopes.open_url_main = {"https://**", "http://localhost:*", "http://127.0.0.1:*"};
  // Unlike open_url_main, this list has mailto and tel, and its plain http pattern is not tied to
  // localhost or 127.0.0.1.
  scopes.open_url_any = {"mailto:*", "tel:*", "http://*", "https://*"};
  return scopes;
}

}  // namespace context
