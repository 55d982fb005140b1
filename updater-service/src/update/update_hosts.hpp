#pragma once
// The update hosts a CheckForUpdate may name. Any local user can send one, and the service
// fetches as root and keeps the answer for everyone, so only known hosts are asked.
#include <string_view>
#include <vector>

#include "core/http/http.hpp"
#include "core/http/url.hpp"

namespace update {

// The deployment's back-end hosts over https, and the origin of `configured_endpoint`
// (UPDATE_ENDPOINT, else the built-in default) when it is an http or https URL.
std::vector<http::UrlOrigin> known_update_hosts(std::string_view configured_endpoint);

// This process's list, built on first use from its configuration.
const std::vector<http::UrlOrigin>& service_update_hosts();

// Whether `endpoint` goes to one of `known`: the same scheme, host and port.
bool is_known_update_host(std::string_view endpoint, const std::vector<http::UrlOrigin>& known);

// For an HTTP fetch: every URL it asks, redirect targets included, must be on one of `known`;
// others are refused as "not a known update host".
http::UrlRefusal refuse_unknown_hosts(std::vector<http::UrlOrigin> known);

}  // namespace update
