/*
 * Describes the tray icon and turns its menu choices and clicks into actions on the main window.
 * The callbacks in the spec capture the app by reference and forward to the two handlers, which
 * look the window up afresh for each event and leave it alone when there is none. Quit is handled
 * before that lookup, so it works without a window.
 */
#include "lib/setup/tray.h"

#include "lib/setup/main_window.h"

namespace setup {
namespace {

// Window operations from the tray are best effort: each failure is ignored
// and the next one still runs.
void show_focus_unminimize(host::WindowHandle& window) {
  window.show();
  window.set_focus();
  window.unminimize();
}

}  // namespace

host::TraySpec main_tray_spec(host::AppHandle& app) {
  host::TraySpec spec;
  spec.id = "main";
  spec.tooltip = "Jexa Helpdesk";
  spec.menu = {{"show", "Show"}, {"hide", "Hide"}, {"quit", "Quit"}};
  spec.menu_on_left_click = true;
  spec.on_menu = [&app](const std::string& item_id) { tray_menu_handler(app, item_id); };
  spec.on_event = [&app](const host::TrayEvent& event) { tray_icon_click_handler(app, event); };
  return spec;
}

void tray_menu_handler(host::AppHandle& app, const std::string& item_id) {
  if (item_id == "quit") {
    app.exit(0);
    return;
  }
  auto* window = get_main_window(app);
  if (!window) return;
  if (item_id == "show") show_focus_unminimize(*window);
  else if (item_id == "hide") window->hide();
}

void tray_icon_click_handler(host::AppHandle& app, const host::TrayEvent& event) {
  if (event.kind != host::TrayEvent::Kind::Click || event.button != host::MouseButton::Left ||
      event.state != host::ButtonState::Up) {
    return;
  }
  auto* window = get_main_window(app);
  if (!window) return;
  bool visible = false;
  // A failed visibility query counts as hidden, so the click then shows the window.
  if (window->is_visible(visible).ok && visible) window->hide();
  else show_focus_unminimize(*window);
}

}  // namespace setup
