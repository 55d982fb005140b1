#include "platform/system_error.hpp"

#include <cstring>

namespace platform {

std::string system_error_text(int code) {
    char buffer[256];
    // GNU strerror_r returns the message, which may or may not be in the buffer.
    const char* message = ::strerror_r(code, buffer, sizeof buffer);
    return std::string(message) + " (os error " + std::to_string(code) + ")";
}

}  // namespace platform
