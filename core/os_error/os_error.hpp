#pragma once
#include <string>

namespace platform {

// "<system message> (os error <code>)", the form every system failure is shown in.
std::string system_error_text(int code);

}  // namespace platform
