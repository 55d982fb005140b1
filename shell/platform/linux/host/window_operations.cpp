/*
 * Exposes window control and window, monitor and pointer queries as named operations of one
 * plugin. The constructor registers them all: change wraps an action and answers null, query wraps
 * a function whose JSON is the answer, and two operations that fit neither shape are added
 * directly. Both wrappers find the window through target, which throws for a forbidden or unknown
 * label, so the body and the answer are then skipped. GTK works in logical pixels, so the sizes
 * and positions in answers are multiplied by a scale factor.
 */
#include "window_operations.h"

#include <stdexcept>

#include "builtin_plugins.h"
#include "gtk_host.h"
#include "host/json_args.h"
#include "host/local_origin.h"
#include "web_window.h"

namespace host::gtk {
namespace {

using nlohmann::json;

// Picks the window a call acts on: the "label" argument if present, otherwise the calling window.
// A local page in "main" may thus name another window, while a remote page may pass only its own
// label.
WebWindow& target(const PluginCall& call) {
  const auto label = optional_arg<std::string>(call.args, "label").value_or(call.window_label);
  // A remote page (the sign-in window's) acts on its own window only.
  if (label != call.window_label && !is_local_page(call.page_url)) {
    throw std::invalid_argument("a remote page may only use its own window");
  }
  auto* window = gtk_host(call.app).web_window(label);
  // Turns a label without a window into an error here, so operation bodies can take a reference
  // and need no null check.
  if (window == nullptr) throw std::invalid_argument("window not found: " + label);
  return *window;
}

json size_json(int width, int height) { return {{"width", width}, {"height", height}}; }
json position_json(int x, int y) { return {{"x", x}, {"y", y}}; }

// Describes a monitor in physical pixels: a logical 1920x1080 at scale 2 is reported as 3840x2160,
// and its position and work area are scaled the same way. A null monitor gives JSON null, so
// callers can pass on a failed lookup directly.
json monitor_json(GdkMonitor* monitor) {
  if (monitor == nullptr) return nullptr;
  GdkRectangle geometry, work_area;
  gdk_monitor_get_geometry(monitor, &geometry);
  gdk_monitor_get_workarea(monitor, &work_area);
  const int scale = gdk_monitor_get_scale_factor(monitor);
  const char* model = gdk_monitor_get_model(monitor);
  // The model may be null in GDK, and it must not reach the json constructor as a null C string.
  return {{"name", model == nullptr ? json(nullptr) : json(model)},
          {"size", size_json(geometry.width * scale, geometry.height * scale)},
          {"position", position_json(geometry.x * scale, geometry.y * scale)},
          {"scale_factor", scale},
          {"work_area", {{"position", position_json(work_area.x * scale, work_area.y * scale)},
                         {"size", size_json(work_area.width * scale, work_area.height * scale)}}}};
}

class WindowPlugin : public Plugin {
 public:
  WindowPlugin() : Plugin("window") {
    // Changes: each answers null.
    change("minimize", [](WebWindow& w, const json&) { gtk_window_iconify(w.gtk_window()); });
    change("unminimize", [](WebWindow& w, const json&) { w.unminimize(); });
    change("maximize", [](WebWindow& w, const json&) { gtk_window_maximize(w.gtk_window()); });
    change("unmaximize", [](WebWindow& w, const json&) { gtk_window_unmaximize(w.gtk_window()); });
    // Both names share one body, so they cannot drift apart.
    change("toggle_maximize", &toggle_maximize);
    change("internal_toggle_maximize", &toggle_maximize);
    change("hide", [](WebWindow& w, const json&) { w.hide(); });
    change("show", [](WebWindow& w, const json&) { w.show(); });
    change("set_focus", [](WebWindow& w, const json&) { w.set_focus(); });
    // A request the close handler may refuse, unlike "destroy" below, which removes the window
    // without asking.
    change("close", [](WebWindow& w, const json&) { w.request_close(); });
    change("destroy", [](WebWindow& w, const json&) { w.destroy(); });
    change("center", &center);
    change("set_size", [](WebWindow& w, const json& args) {
      gtk_window_resize(w.gtk_window(), required_arg<int>(args, "width"),
                        required_arg<int>(args, "height"));
    });
    change("start_dragging", &start_dragging);
    change("request_user_attention", [](WebWindow& w, const json& args) {
      // A missing "kind" or a non-null one turns the hint on, and an explicit null turns it off.
      // The contains test must come first, because indexing a const json object with an absent key
      // is undefined.
      gtk_window_set_urgency_hint(w.gtk_window(), !args.contains("kind") || !args["kind"].is_null());
    });
    change("set_always_on_top", [](WebWindow& w, const json& args) {
      gtk_window_set_keep_above(w.gtk_window(), required_arg<bool>(args, "value"));
    });
    change("set_title", [](WebWindow& w, const json& args) {
      w.set_title(required_arg<std::string>(args, "title"));
    });

    // Queries.
    query("is_visible", [](WebWindow& w) { return json(gtk_widget_is_visible(GTK_WIDGET(w.gtk_window())) != 0); });
    query("is_maximized", [](WebWindow& w) { return json(gtk_window_is_maximized(w.gtk_window()) != 0); });
    query("is_minimized", [](WebWindow& w) { return json(w.is_minimized()); });
    query("is_focused", [](WebWindow& w) { return json(gtk_window_is_active(w.gtk_window()) != 0); });
    query("is_fullscreen", [](WebWindow& w) { return json(w.is_fullscreen()); });
    query("is_always_on_top", [](WebWindow& w) { return json(w.is_always_on_top()); });
    query("is_decorated", [](WebWindow& w) { return json(gtk_window_get_decorated(w.gtk_window()) != 0); });
    query("is_resizable", [](WebWindow& w) { return json(gtk_window_get_resizable(w.gtk_window()) != 0); });
    query("is_closable", [](WebWindow& w) { return json(gtk_window_get_deletable(w.gtk_window()) != 0); });
    // GTK 3 has no separate maximizable flag to read, so this follows the resizable one.
    query("is_maximizable", [](WebWindow& w) { return json(gtk_window_get_resizable(w.gtk_window()) != 0); });
    query("is_minimizable", [](WebWindow&) { return json(true); });
    query("is_enabled", [](WebWindow& w) { return json(gtk_widget_is_sensitive(GTK_WIDGET(w.gtk_window())) != 0); });
    query("title", [](WebWindow& w) {
      const char* title = gtk_window_get_title(w.gtk_window());
      return json(title == nullptr ? "" : title);
    });
    query("scale_factor", [](WebWindow& w) { return json(gtk_widget_get_scale_factor(GTK_WIDGET(w.gtk_window()))); });
    // Measures the web view, not the window: a view of 800x600 at scale 2 gives 1600x1200.
    query("inner_size", [](WebWindow& w) {
      const int scale = gtk_widget_get_scale_factor(GTK_WIDGET(w.gtk_window()));
      return size_json(gtk_widget_get_allocated_width(GTK_WIDGET(w.web_view())) * scale,
                       gtk_widget_get_allocated_height(GTK_WIDGET(w.web_view())) * scale);
    });
    query("outer_size", [](WebWindow& w) {
      const int scale = gtk_widget_get_scale_factor(GTK_WIDGET(w.gtk_window()));
      int width = 0, height = 0;
      gtk_window_get_size(w.gtk_window(), &width, &height);
      return size_json(width * scale, height * scale);
    });
    // Both names use the same function, so they report equal positions.
    query("inner_position", &position);
    query("outer_position", &position);
    query("current_monitor", [](WebWindow& w) {
      // The GDK window exists only once the widget is realised; before that there is no monitor to
      // name and the answer is null.
      auto* gdk_window = gtk_widget_get_window(GTK_WIDGET(w.gtk_window()));
      auto* display = gtk_widget_get_display(GTK_WIDGET(w.gtk_window()));
      return gdk_window == nullptr ? json(nullptr)
                                   : monitor_json(gdk_display_get_monitor_at_window(display, gdk_window));
    });
    query("primary_monitor", [](WebWindow& w) {
      auto* display = gtk_widget_get_display(GTK_WIDGET(w.gtk_window()));
      auto* primary = gdk_display_get_primary_monitor(display);
      // Some displays, Wayland ones among them, report no primary monitor; the first one stands
      // in, and with no monitors at all the answer is null.
      return monitor_json(primary != nullptr ? primary : gdk_display_get_monitor(display, 0));
    });
    query("available_monitors", [](WebWindow& w) {
      auto* display = gtk_widget_get_display(GTK_WIDGET(w.gtk_window()));
      json monitors = json::array();
      for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
        monitors.push_back(monitor_json(gdk_display_get_monitor(display, i)));
      }
      return monitors;
    });
    query("theme", [](WebWindow&) {
      gboolean dark = FALSE;
      // Reads the application's dark preference, not the theme's name, so a dark theme chosen by
      // name alone still reports "light".
      g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &dark, nullptr);
      return json(dark ? "dark" : "light");
    });
    query("cursor_position", [](WebWindow& w) {
      auto* seat = gdk_display_get_default_seat(gtk_widget_get_display(GTK_WIDGET(w.gtk_window())));
      // The pointer position is relative to the root, not to the window, and is scaled by the
      // target window's factor.
      int x = 0, y = 0;
      gdk_device_get_position(gdk_seat_get_pointer(seat), nullptr, &x, &y);
      const int scale = gtk_widget_get_scale_factor(GTK_WIDGET(w.gtk_window()));
      return position_json(x * scale, y * scale);
    });
    add_operation("monitor_from_point", [](const PluginCall& call, ReplyPtr reply) {
      auto& w = target(call);
      auto* display = gtk_widget_get_display(GTK_WIDGET(w.gtk_window()));
      const int scale = gtk_widget_get_scale_factor(GTK_WIDGET(w.gtk_window()));
      // The point arrives in physical pixels, so it is divided by the window's scale before the
      // lookup. The cast drops the fraction first and the division is integral: 3000.7 at scale 2
      // becomes 3000, then 1500.
      reply->resolve(monitor_json(gdk_display_get_monitor_at_point(
          display, static_cast<int>(required_arg<double>(call.args, "x")) / scale,
          static_cast<int>(required_arg<double>(call.args, "y")) / scale)));
    });
    // Concerns no single window, so it skips target and ignores any "label" argument.
    add_operation("list", [](const PluginCall& call, ReplyPtr reply) {
      reply->resolve(gtk_host(call.app).window_labels());
    });
  }

 private:
  // The body is a plain function pointer, so lambdas passed here cannot capture; what they need
  // comes from the window and the arguments. The reply is resolved only after the body returns, so
  // an exception leaves it unanswered at this point.
  void change(const char* name, void (*body)(WebWindow&, const json&)) {
    add_operation(name, [body](const PluginCall& call, ReplyPtr reply) {
      body(target(call), call.args);
      reply->resolve(nullptr);
    });
  }
  // Like change, but the body gets no arguments and its return value becomes the answer.
  void query(const char* name, json (*body)(WebWindow&)) {
    add_operation(name, [body](const PluginCall& call, ReplyPtr reply) {
      reply->resolve(body(target(call)));
    });
  }

  static void toggle_maximize(WebWindow& w, const json&) {
    // Asks GTK for the current state instead of keeping a flag, so a change made by the user
    // counts too.
    if (gtk_window_is_maximized(w.gtk_window())) {
      gtk_window_unmaximize(w.gtk_window());
    } else {
      gtk_window_maximize(w.gtk_window());
    }
  }

  static void center(WebWindow& w, const json&) {
    auto* display = gtk_widget_get_display(GTK_WIDGET(w.gtk_window()));
    auto* gdk_window = gtk_widget_get_window(GTK_WIDGET(w.gtk_window()));
    // A window not yet realised is on no monitor, so the primary one is used; if that is missing
    // too, the window stays where it is and the call still answers null.
    GdkMonitor* monitor = gdk_window != nullptr ? gdk_display_get_monitor_at_window(display, gdk_window)
                                                : gdk_display_get_primary_monitor(display);
    if (monitor == nullptr) return;
    GdkRectangle area;
    gdk_monitor_get_workarea(monitor, &area);
    int width = 0, height = 0;
    gtk_window_get_size(w.gtk_window(), &width, &height);
    // Centres in the work area, which leaves out panels. With an area at 0,27 of 1920x1053 and a
    // window of 800x600, x is 560 and y is 27 + 226 = 253. The area's origin must be added, or a
    // window on a second monitor would jump to the first.
    gtk_window_move(w.gtk_window(), area.x + (area.width - width) / 2,
                    area.y + (area.height - height) / 2);
  }

  static void start_dragging(WebWindow& w, const json&) {
    auto* seat = gdk_display_get_default_seat(gtk_widget_get_display(GTK_WIDGET(w.gtk_window())));
    int x = 0, y = 0;
    gdk_device_get_position(gdk_seat_get_pointer(seat), nullptr, &x, &y);
    // Button 1 is the left one, taken as held during the drag. The call comes from a page message
    // without a GDK event, so the pointer position is queried and the current time stands in for
    // an event time.
    gtk_window_begin_move_drag(w.gtk_window(), 1, x, y, GDK_CURRENT_TIME);
  }

  // Gives the window's position as GTK reports it, multiplied by its scale: 100,50 at scale 2
  // becomes 200,100.
  static json position(WebWindow& w) {
    const int scale = gtk_widget_get_scale_factor(GTK_WIDGET(w.gtk_window()));
    int x = 0, y = 0;
    gtk_window_get_position(w.gtk_window(), &x, &y);
    return position_json(x * scale, y * scale);
  }
};

}  // namespace

std::unique_ptr<Plugin> make_window_plugin() { return std::make_unique<WindowPlugin>(); }

}  // namespace host::gtk
