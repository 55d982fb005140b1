#pragma once
// The request text as it goes to the service. Pure apart from its printed lines.

#include <string>
#include <string_view>

#include "core/result/result.hpp"

namespace updater {

// Parses the text, sets "pub_key" of an object-valued CheckForUpdate to
// `public_key` (replacing the caller's) and writes it again compactly with
// every object's keys in byte order, so equal requests give equal texts.
// Fails with "Failed to parse request JSON: {error}" or
// "Failed to stringify modified request: {error}".
core::Result<std::string> prepare_request(std::string_view request, std::string_view public_key);

}  // namespace updater
