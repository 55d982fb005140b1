#pragma once
// UTF-8 measures for the token store. Pure functions.

#include <cstddef>
#include <string_view>

namespace runtime {

// How many UTF-16 code units the (valid UTF-8) text needs: two for each
// character outside the Basic Multilingual Plane, one for the rest.
std::size_t utf16_length(std::string_view text);

}  // namespace runtime
