#pragma once
// The text of an operating-system error, the form every system failure is shown in by both
// programs: "<system message> (os error <code>)" ("No such file or directory (os error 2)").
// Thread: any.
#include <string>

namespace os_error {

// `code` is errno on Linux, a GetLastError() value on Windows.
std::string text(int code);

}  // namespace os_error
