/*
 * Implements the framework operations that pages call by plugin and operation name. Operations
 * read their JSON arguments, reach the GtkHost through the call's AppHandle, and answer through
 * the reply. Bad arguments and a closed sender are reported by throwing, while a window that
 * cannot be created is reported by rejecting. Events emitted by a page go through emit_page_event,
 * which passes the sending window on with them.
 */
#include "builtin_plugins.h"

#include <stdexcept>

#include "core/semver/semver.hpp"
#include "gtk_host.h"
#include "host/json_args.h"
#include "host/names.h"
#include "web_window.h"
#include "window_operations.h"

namespace host::gtk {
namespace {

// Throws on a missing or malformed name before that name reaches a window or the host.
std::string checked_event_name(const nlohmann::json& args) {
  auto event = required_arg<std::string>(args, "event");
  if (!is_plain_name(event)) throw std::invalid_argument("invalid event name " + event);
  return event;
}

void emit_page_event(const PluginCall& call, std::optional<std::string> target) {
  auto& host = gtk_host(call.app);
  // The window may have closed while the call was on its way, hence the null test.
  const auto* from = host.web_window(call.window_label);
  if (from == nullptr) throw std::runtime_error("window " + call.window_label + " is closed");
  // A missing payload is sent as null. With no target the host offers the event to all windows,
  // the sender's own included.
  host.emit_page_event(*from, checked_event_name(call.args), call.args.value("payload", nlohmann::json()),
                       std::move(target));
}

class EventPlugin : public Plugin {
 public:
  EventPlugin() : Plugin("event") {
    add_operation("listen", [](const PluginCall& call, ReplyPtr reply) {
      const auto event = checked_event_name(call.args);
      // A window already gone is skipped and the call still succeeds, as there is no page left to
      // deliver to.
      if (auto* window = gtk_host(call.app).web_window(call.window_label)) window->listen(event);
      reply->resolve(nullptr);
    });
    add_operation("unlisten", [](const PluginCall& call, ReplyPtr reply) {
      const auto event = checked_event_name(call.args);
      if (auto* window = gtk_host(call.app).web_window(call.window_label)) window->unlisten(event);
      reply->resolve(nullptr);
    });
    add_operation("emit", [](const PluginCall& call, ReplyPtr reply) {
      emit_page_event(call, std::nullopt);
      reply->resolve(nullptr);
    });
    add_operation("emit_to", [](const PluginCall& call, ReplyPtr reply) {
      emit_page_event(call, required_arg<std::string>(call.args, "target"));
      reply->resolve(nullptr);
    });
  }
};

class AppPlugin : public Plugin {
 public:
  AppPlugin() : Plugin("app") {
    add_operation("name", [](const PluginCall& call, ReplyPtr reply) {
      reply->resolve(gtk_host(call.app).context().package.product_name);
    });
    add_operation("version", [](const PluginCall& call, ReplyPtr reply) {
      reply->resolve(semver::to_string(gtk_host(call.app).context().package.semver));
    });
    add_operation("identifier", [](const PluginCall& call, ReplyPtr reply) {
      reply->resolve(gtk_host(call.app).context().package.identifier);
    });
    add_operation("bundle_type", [](const PluginCall&, ReplyPtr reply) { reply->resolve(nullptr); });
    add_operation("framework_version", [](const PluginCall&, ReplyPtr reply) {
      // The version of the library loaded at run time, not of the headers compiled against.
      reply->resolve("WebKitGTK " + std::to_string(webkit_get_major_version()) + "." +
                     std::to_string(webkit_get_minor_version()) + "." +
                     std::to_string(webkit_get_micro_version()));
    });
  }
};

class WebviewPlugin : public Plugin {
 public:
  WebviewPlugin() : Plugin("webview") {
    add_operation("create_webview_window", [](const PluginCall& call, ReplyPtr reply) {
      context::WindowConfig config;
      config.label = required_arg<std::string>(call.args, "label");
      config.url = required_arg<std::string>(call.args, "url");
      const bool remote = config.url.find("://") != std::string::npos;
      if (remote && !config.url.starts_with("https://") && !config.url.starts_with("http://")) {
        throw std::invalid_argument("only app paths and http(s) addresses open in a window");
      }
      config.title = optional_arg<std::string>(call.args, "title").value_or("");
      config.width = optional_arg<int>(call.args, "width").value_or(800);
      config.height = optional_arg<int>(call.args, "height").value_or(600);
      config.center = optional_arg<bool>(call.args, "center").value_or(false);
      config.resizable = optional_arg<bool>(call.args, "resizable").value_or(true);
      config.decorations = optional_arg<bool>(call.args, "decorations").value_or(true);
      config.focus = optional_arg<bool>(call.args, "focus").value_or(true);
      // create_window checks the label's characters and that it is unused; its error text becomes
      // the rejection.
      const auto created = gtk_host(call.app).create_window(config);
      if (created.ok) {
        reply->resolve(nullptr);
      } else {
        reply->reject(created.error);
      }
    });
    add_operation("get_all_webviews", [](const PluginCall& call, ReplyPtr reply) {
      reply->resolve(gtk_host(call.app).window_labels());
    });
  }
};

}  // namespace

GtkHost& gtk_host(AppHandle& app) {
  // Operations get the general AppHandle. The cast fails only when a plugin runs under another
  // kind of host, and the throw keeps a null pointer from being used.
  auto* host = dynamic_cast<GtkHost*>(&app);
  if (host == nullptr) throw std::logic_error("plugin operation outside the GTK host");
  return *host;
}

PluginList builtin_plugins() {
  PluginList plugins;
  // GtkHost adds the program's plugins behind these, and its lookup by id takes the first match,
  // so these win on equal ids.
  plugins.push_back(std::make_unique<EventPlugin>());
  plugins.push_back(make_window_plugin());
  plugins.push_back(std::make_unique<WebviewPlugin>());
  plugins.push_back(std::make_unique<AppPlugin>());
  return plugins;
}

}  // namespace host::gtk
