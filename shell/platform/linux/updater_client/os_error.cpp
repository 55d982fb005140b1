#include "updater_client/os_error.h"

#include <cstring>

namespace updater_client {

std::string OsError::text() const {
  char buffer[256];
  // GNU strerror_r answers the message, not always in the buffer.
  const char* message = ::strerror_r(code, buffer, sizeof buffer);
  return std::string(message) + " (os error " + std::to_string(code) + ")";
}

}  // namespace updater_client
