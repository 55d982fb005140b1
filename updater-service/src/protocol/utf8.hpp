#pragma once
// UTF-8 checks and repair for bytes that come off a connection.
#include <string>
#include <string_view>

namespace protocol {

bool is_valid_utf8(std::string_view bytes);

// Every invalid sequence becomes U+FFFD (one per maximal invalid prefix).
std::string to_utf8_lossy(std::string_view bytes);

}  // namespace protocol
