#pragma once
// UTF-8 checks and repair for bytes from outside (connections, files, the command line).
// Pure; safe on any thread.
#include <string>
#include <string_view>

namespace utf8 {

// Well-formed UTF-8: no overlongs, no surrogates, nothing past U+10FFFF.
bool is_valid(std::string_view bytes);

// Every invalid sequence becomes U+FFFD (one per maximal invalid prefix).
std::string to_lossy(std::string_view bytes);

}  // namespace utf8
