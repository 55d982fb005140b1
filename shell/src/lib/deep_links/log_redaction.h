#pragma once
// Sign-in links carry a one-time session id that the page exchanges for the
// token pair; like the tokens themselves it never goes into a printed line.
// Pure function; any thread.

#include <string>
#include <string_view>

namespace deep_links {

// The text with the value of every "session_id=" replaced by "[redacted]".
std::string redact_for_log(std::string_view text);

}  // namespace deep_links
