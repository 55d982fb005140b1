#pragma once
// URLs as the HTTP client reads them (libcurl's parser on Linux, WinHttpCrackUrl on Windows),
// for checks made before a fetch: a check and the fetch it admits never read a URL two ways.
// The descriptions are those of a browser's URL parser. Pure; any thread.
#include <string>
#include <string_view>

#include "core/result/result.hpp"

namespace http {

// Parses an absolute URL; gives its normalised text, or a description such as
// "relative URL without a base", "empty host" or "invalid port number".
core::Result<std::string> parse_absolute_url(std::string_view text);

// Where an HTTP request goes: scheme and host in lower case (an IPv6 host in brackets),
// and the port, the scheme's default when the URL gives none.
struct UrlOrigin {
  std::string scheme;
  std::string host;
  long port = 0;
  bool operator==(const UrlOrigin&) const = default;
};

// The origin of an absolute http or https URL, read by the parser the HTTP client uses;
// fails for any other URL.
core::Result<UrlOrigin> url_origin(std::string_view text);

}  // namespace http
