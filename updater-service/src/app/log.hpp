#pragma once
// The service's lines. `log_message` writes one whole line on standard output and then
// pauses the calling thread (outside the lock), so concurrent callers never mix lines.
// `print_line` and `print_error_line` write without the pause.
#include <string_view>

namespace app {

void log_message(std::string_view text);
void print_line(std::string_view text);
void print_error_line(std::string_view text);
// Printed first, then logged: the line appears twice.
void print_and_log(std::string_view text);

}  // namespace app
