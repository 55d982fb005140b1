#pragma once
// Host parsing and serialisation of the URL parser: domains, IPv4, IPv6 and
// opaque hosts. Pure functions.

#include <optional>
#include <string>
#include <string_view>

namespace url::detail {

// The serialised host, or nullopt on a host parse failure.
std::optional<std::string> parse_host(std::string_view input, bool is_opaque);

}  // namespace url::detail
