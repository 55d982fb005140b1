/*
 * Shows a toast through the notifier and logs title and body only once no failure was reported.
 */
#include "lib/notifications/toast_command.h"

#include "runtime/stdout_lines.h"

namespace notifications {

core::Status send_toast(Notifier& notifier, const std::string& title, const std::string& body) {
  // A value here is the error text; an empty optional means success.
  if (auto error = notifier.show(title, body)) {
    return core::fail("Failed to show winrt notification: " + *error);
  }
  runtime::print_line(std::string(notification_log_name()) + " with sound sent: Title: " + title +
                      ", Body: " + body);
  return core::Done{};
}

}  // namespace notifications
