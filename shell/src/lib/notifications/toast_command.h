#pragma once
// The toast command's body. Any thread.

#include <string>

#include "core/result/result.hpp"
#include "lib/notifications/notifier.h"

namespace notifications {

// Fails with "Failed to show winrt notification: {error}"; the same text on
// every platform, as the web front end knows it.
core::Status send_toast(Notifier& notifier, const std::string& title, const std::string& body);

}  // namespace notifications
