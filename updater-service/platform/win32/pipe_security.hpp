#pragma once
// The security of the service's pipes: every local (authenticated) user may connect, read
// and write; full control only for the account the program runs under and the
// Administrators group. Remote clients are refused by the pipe mode, not here.
#include <windows.h>

namespace platform::win32 {

// Built once, lives for the whole process; null when it could not be built, and the pipe
// then gets the system's default security.
SECURITY_ATTRIBUTES* pipe_security_attributes();

}  // namespace platform::win32
