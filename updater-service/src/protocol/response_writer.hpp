#pragma once
// Compact JSON of a ServiceResponse: fixed member order, nulls written, no final line end.
#include <string>
#include <string_view>

#include "protocol/records.hpp"

namespace protocol {

std::string serialize_response(const ServiceResponse& response);

// A JSON string literal: quotes and backslashes escaped, control characters as \b \t \n
// \f \r or \u00xx, everything else (DEL and non-ASCII included) as its own bytes.
void append_json_string(std::string& out, std::string_view text);

}  // namespace protocol
