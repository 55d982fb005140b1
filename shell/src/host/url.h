#pragma once
// Absolute URLs as the desktop program reads them: deep links and the URLs its allow-list
// patterns are matched against. One parser for all of them, GLib's GUri on Linux (RFC 3986,
// strict: a bad escape, a bad port or bytes that are not UTF-8 make no URL).
//
// Not libcurl's parser, which the updater service and the HTTP clients use: a deep link's
// payload is the link's normalised text as a browser's parser gives it, and for the program's
// own scheme libcurl's text differs from that, adding a "/" to an empty path
// ("quorvelant-app://a") and refusing an empty host ("quorvelant-app://").
// Pure; any thread.

#include <optional>
#include <string>
#include <string_view>

namespace url {

struct AbsoluteUrl {
  std::string scheme;  // in lower case
  std::optional<std::string>
      authority;     // "[userinfo@]host[:port]", the host in brackets when IPv6; none in "tel:1"
  std::string rest;  // path, "?query" and "#fragment", escapes kept as written
};

// The parts of an absolute URL; nullopt when the text is not one.
std::optional<AbsoluteUrl> split(std::string_view text);

// The URL's normalised text (scheme in lower case, dot segments removed, blanks, controls and
// bytes outside ASCII percent-encoded: "QUORVELANT-APP://auth/a b" gives
// "quorvelant-app://auth/a%20b"); nullopt when the text is not an absolute URL.
std::optional<std::string> normalise(std::string_view text);

}  // namespace url
