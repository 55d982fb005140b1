#pragma once
// Texts as log lines and error messages quote them: in double quotes, with quotes and
// backslashes escaped, and every character that could break or forge a line escaped:
// C0 and C1 controls, DEL, U+2028 and U+2029 ("a\"b", "x\n", "\u{1b}", "\0", "\u{85}",
// "\u{2028}"), and each byte that is not part of valid UTF-8 ("\xff").
// Pure; safe on any thread.
#include <string>
#include <string_view>

namespace debug_text {

std::string quoted(std::string_view text);

// The text unquoted, with only those characters and bytes escaped as quoted() escapes them,
// so that a line feed, a terminal escape sequence or a broken byte in it can neither forge a
// log line nor act on the terminal. For every text from a client or peer in a log line.
std::string controls_escaped(std::string_view text);

}  // namespace debug_text
