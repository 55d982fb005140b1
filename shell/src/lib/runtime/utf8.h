#pragma once
// UTF-8 checks shared by the URL parser and the token store. Pure functions.

#include <cstddef>
#include <string_view>

namespace runtime {

// True when the bytes are well-formed UTF-8 (no overlongs, no surrogates).
bool is_valid_utf8(std::string_view text);

// How many UTF-16 code units the (valid UTF-8) text needs: two for each
// character outside the Basic Multilingual Plane, one for the rest.
std::size_t utf16_length(std::string_view text);

}  // namespace runtime
