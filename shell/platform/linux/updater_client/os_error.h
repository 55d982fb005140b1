#pragma once
// An operating-system error as the updater client reports it. Pure.

#include <string>

namespace updater_client {

struct OsError {
  int code = 0;  // errno
  // The system's message followed by " (os error {code})".
  std::string text() const;
};

}  // namespace updater_client
