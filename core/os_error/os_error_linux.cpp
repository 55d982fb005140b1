#include "core/os_error/os_error.hpp"

#include <cstring>

namespace os_error {

std::string text(int code) {
  char buffer[256];
  // GNU strerror_r returns the message, which may or may not be in the buffer.
  const char* message = ::strerror_r(code, buffer, sizeof buffer);
  return std::string(message) + " (os error " + std::to_string(code) + ")";
}

}  // namespace os_error
