#pragma once
#include <string>
#include <string_view>

#include "common/outcome.hpp"

namespace platform {

// Parses an absolute URL; gives its normalised text, or a description such as
// "relative URL without a base", "empty host" or "invalid port number".
common::Outcome<std::string> parse_absolute_url(std::string_view text);

}  // namespace platform
