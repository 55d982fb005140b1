#include "core/os_error/os_error.hpp"

#include "core/verified_exec/verified_exec.hpp"

namespace platform {

std::string system_error_text(int code) { return verified_exec::os_error_text(code); }

}  // namespace platform
