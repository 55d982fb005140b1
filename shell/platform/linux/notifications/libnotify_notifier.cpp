/*
 * Shows a desktop notification through libnotify and reports failure as text, with an empty
 * optional meaning success. Each show call takes a process-wide lock, makes sure the library has
 * been started, asks the server whether it reads markup, and escapes the body to match before
 * sending.
 */
#include "libnotify_notifier.h"

#include <memory>
#include <mutex>

#include <glib.h>
#include <libnotify/notify.h>

#include "core/gobject/gobject_ptr.hpp"

namespace notifications {
namespace {

bool ensure_initialised() {
  // The outcome of the single notify_init call is kept, so a failed start is not retried and later
  // calls report the same failure.
  static std::once_flag once;
  static bool initialised = false;
  std::call_once(once, [] { initialised = notify_init("Jexa Helpdesk"); });
  return initialised;
}

// Servers that read markup in the body would swallow "<" and "&"; the text
// must show literally.
bool server_reads_body_markup() {
  // The list and its strings belong to the caller, hence g_free for the elements.
  const gobject::ListPtr<g_free> caps(notify_get_server_caps());
  bool markup = false;
  for (GList* it = caps.get(); it; it = it->next) {
    markup = markup || g_strcmp0(static_cast<const char*>(it->data), "body-markup") == 0;
  }
  return markup;
}

}  // namespace

std::optional<std::string> LibnotifyNotifier::show(const std::string& title, const std::string& body) {
  // libnotify keeps process-wide state that is not safe to use from two
  // workers at once.
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  if (!ensure_initialised()) return std::string("the notification library could not start");
  // With a markup server "a < b" is sent as "a &lt; b" and displays as typed; otherwise the escape
  // itself would be visible.
  const gobject::CharPtr escaped(server_reads_body_markup() ? g_markup_escape_text(body.c_str(), -1)
                                                            : g_strdup(body.c_str()));
  const auto notification = gobject::adopt(notify_notification_new(title.c_str(), escaped.get(), nullptr));
  notify_notification_set_timeout(notification.get(), NOTIFY_EXPIRES_DEFAULT);
  GError* raw_error = nullptr;
  notify_notification_show(notification.get(), &raw_error);
  const gobject::ErrorPtr error(raw_error);
  if (error) return std::string(error->message ? error->message : "unknown error");
  return std::nullopt;
}

std::unique_ptr<Notifier> make_platform_notifier() { return std::make_unique<LibnotifyNotifier>(); }

std::string_view notification_log_name() { return "libnotify notification"; }

}  // namespace notifications
