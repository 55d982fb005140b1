#pragma once
// The system's desktop notifications as the notification commands use them.
// Implemented by the platform layer (libnotify on Linux); tests use fakes.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace notifications {

class Notifier {
 public:
  virtual ~Notifier() = default;
  // Shows one notification with the default sound and a short duration and
  // returns without waiting for the user. Answers the system's description
  // of a failure. Any thread.
  virtual std::optional<std::string> show(const std::string& title, const std::string& body) = 0;
};

// The notifier of the platform this program is built for.
std::unique_ptr<Notifier> make_platform_notifier();

// How the lines name a shown notification: "winrt_notification" on Windows,
// "libnotify notification" on Linux.
std::string_view notification_log_name();

}  // namespace notifications
