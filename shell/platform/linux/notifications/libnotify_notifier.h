#pragma once
// Desktop notifications on Linux through libnotify (the freedesktop
// notification service). Works without a display; fails cleanly when no
// notification service answers.

#include "lib/notifications/notifier.h"

namespace notifications {

class LibnotifyNotifier final : public Notifier {
 public:
  std::optional<std::string> show(const std::string& title, const std::string& body) override;
};

}  // namespace notifications
