#pragma once
// The strict reader of the pipe protocol's request. Its refusals are part of the protocol:
// each is "<message> at line L column C" with the messages the desktop client expects.
// Nesting inside ignored members is skipped without recursion, however deep.
#include <string_view>

#include "core/result/result.hpp"
#include "protocol/records.hpp"

namespace protocol {

// For text whose invalid UTF-8 was already replaced by U+FFFD (the service pipe).
core::Result<Request> parse_request_text(std::string_view text);

// For raw bytes (the fallback listeners): a read name or value that is not UTF-8 is
// refused with "invalid unicode code point".
core::Result<Request> parse_request_bytes(std::string_view bytes);

// "Failed to parse request: <description>" with every optional member null.
ServiceResponse parse_error_response(std::string_view description);

}  // namespace protocol
