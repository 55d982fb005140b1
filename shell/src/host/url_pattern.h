#pragma once
// Allow-list patterns for URLs: "https://*.example.com", "http://localhost:*", "mailto:*".
// The URL is read by the program's URL parser (host/url.h); one it does not take matches
// nothing. For "scheme://authority" patterns the scheme and the authority are matched on
// their own, so "*" can never run from the host into the path; a pattern without a path
// allows every path. Other patterns match the whole URL. "*" and "**" match any run of
// characters.

#include <string_view>

namespace host {

bool url_matches(std::string_view pattern, std::string_view url);

}  // namespace host
