#pragma once
// Texts as log lines and error messages quote them: in double quotes, with quotes,
// backslashes and control characters escaped ("a\"b", "x\n", "\u{1b}", "\0").
// Pure; safe on any thread.
#include <string>
#include <string_view>

namespace debug_text {

std::string quoted(std::string_view text);

// The text unquoted, with only its control characters escaped as quoted() escapes them, so a
// line feed or a terminal escape sequence in it can neither forge a log line nor act on the
// terminal.
std::string controls_escaped(std::string_view text);

}  // namespace debug_text
