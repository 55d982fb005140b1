// Desktop notifications through libnotify.
#include <libnotify/notify.h>

#include <thread>

#include "builtin_plugins.h"
#include "core/gobject/gobject_ptr.hpp"
#include "gtk_host.h"
#include "host/json_args.h"
#include "linux_plugins.h"

namespace host::gtk {
namespace {

// "notify" and "show" are two names for the same operation. Each call gets its own detached
// thread, which also settles the reply.
class NotificationPlugin : public Plugin {
 public:
  NotificationPlugin() : Plugin("notification") {
    add_operation("notify", [](const PluginCall& call, ReplyPtr reply) { show(call, std::move(reply)); });
    add_operation("show", [](const PluginCall& call, ReplyPtr reply) { show(call, std::move(reply)); });
    // Both permission operations only report whether notify_init() succeeded; the user isn't
    // asked.
    add_operation("is_permission_granted", [](const PluginCall&, ReplyPtr reply) {
      reply->resolve(notify_is_initted() != 0);
    });
    add_operation("request_permission", [](const PluginCall&, ReplyPtr reply) {
      reply->resolve(notify_is_initted() ? "granted" : "denied");
    });
  }

  void start(AppHandle& app) override {
    // Must come before the first notification, since libnotify needs the application name to be
    // set.
    notify_init(gtk_host(app).context().package.product_name.c_str());
  }

 private:
  static void show(const PluginCall& call, ReplyPtr reply) {
    // Arguments are read before the thread starts and captured by value, because call is only a
    // reference and may be gone when the thread runs.
    const auto title = required_arg<std::string>(call.args, "title");
    const auto body = optional_arg<std::string>(call.args, "body");
    // Showing waits on the session bus; keep that off the UI thread.
    std::thread([title, body, reply = std::move(reply)] { show_now(title, body, reply); }).detach();
  }

  static void show_now(const std::string& title, const std::optional<std::string>& body,
                       const ReplyPtr& reply) {
    // A missing body is passed as null, which libnotify takes as a notification with a title only.
    const auto notification =
        gobject::adopt(notify_notification_new(title.c_str(), body ? body->c_str() : nullptr, nullptr));
    GError* raw_error = nullptr;
    const bool shown = notify_notification_show(notification.get(), &raw_error);
    const gobject::ErrorPtr error(raw_error);
    if (shown) {
      // Success means the notification server took the notification, not that the user saw or
      // closed it.
      reply->resolve(nullptr);
    } else {
      reply->reject(std::string("Failed to show the notification: ") + error->message);
    }
  }
};

}  // namespace

std::unique_ptr<Plugin> make_notification_plugin() { return std::make_unique<NotificationPlugin>(); }

}  // namespace host::gtk
