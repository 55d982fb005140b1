#pragma once
// Window labels and event names travel into page scripts; they keep to a plain alphabet.

#include <algorithm>
#include <cctype>
#include <string_view>

namespace host {

// Letters, digits, "-", "/", ":" and "_"; not empty.
inline bool is_plain_name(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '/' || c == ':' || c == '_';
  });
}

}  // namespace host
