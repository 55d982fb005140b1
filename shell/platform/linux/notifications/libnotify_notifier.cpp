#include "libnotify_notifier.h"

#include <memory>
#include <mutex>

#include <glib.h>
#include <libnotify/notify.h>

namespace notifications {
namespace {

struct ErrorFree {
  void operator()(GError* error) const { g_error_free(error); }
};
struct ObjectUnref {
  void operator()(gpointer object) const { g_object_unref(object); }
};
struct CharFree {
  void operator()(gchar* text) const { g_free(text); }
};

bool ensure_initialised() {
  static std::once_flag once;
  static bool initialised = false;
  std::call_once(once, [] { initialised = notify_init("Jexa Helpdesk"); });
  return initialised;
}

// Servers that read markup in the body would swallow "<" and "&"; the text
// must show literally.
bool server_reads_body_markup() {
  GList* caps = notify_get_server_caps();
  bool markup = false;
  for (GList* it = caps; it; it = it->next) {
    markup = markup || g_strcmp0(static_cast<const char*>(it->data), "body-markup") == 0;
  }
  g_list_free_full(caps, g_free);
  return markup;
}

}  // namespace

std::optional<std::string> LibnotifyNotifier::show(const std::string& title, const std::string& body) {
  // libnotify keeps process-wide state that is not safe to use from two
  // workers at once.
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  if (!ensure_initialised()) return std::string("the notification library could not start");
  std::unique_ptr<gchar, CharFree> escaped(server_reads_body_markup() ? g_markup_escape_text(body.c_str(), -1)
                                                                      : g_strdup(body.c_str()));
  std::unique_ptr<NotifyNotification, ObjectUnref> notification(
      notify_notification_new(title.c_str(), escaped.get(), nullptr));
  notify_notification_set_timeout(notification.get(), NOTIFY_EXPIRES_DEFAULT);
  GError* raw_error = nullptr;
  notify_notification_show(notification.get(), &raw_error);
  std::unique_ptr<GError, ErrorFree> error(raw_error);
  if (error) return std::string(error->message ? error->message : "unknown error");
  return std::nullopt;
}

std::unique_ptr<Notifier> make_platform_notifier() { return std::make_unique<LibnotifyNotifier>(); }

std::string_view notification_log_name() { return "libnotify notification"; }

}  // namespace notifications
