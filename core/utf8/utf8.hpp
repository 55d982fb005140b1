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

// The length of the well-formed sequence that starts at `at`; 0 when none starts there.
std::size_t sequence_length(std::string_view bytes, std::size_t at);

}  // namespace utf8
