#include "platform/system_error.hpp"

#include "quorvelant/verified_exec.hpp"

namespace platform {

std::string system_error_text(int code) { return verified_exec::os_error_text(code); }

}  // namespace platform
