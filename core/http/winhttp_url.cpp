// Absolute URLs on Windows: the scheme checked here, the rest by WinHttpCrackUrl for web
// URLs; scheme and host are given in lower case and an empty web path becomes "/".
#include "core/http/url.hpp"

#include <windows.h>
#include <winhttp.h>

#include <algorithm>
#include <cctype>

#include "core/wide_text/wide_text.hpp"

namespace http {
namespace {

// Gives the length of the text before the first colon if it is a letter followed by letters,
// digits, "+", "-" or ".", else 0, which both callers report as a relative URL. "mailto:x" gives
// 6, while "a/b:c" gives 0 because of the slash.
std::size_t scheme_length(std::string_view text) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0])))
    return 0;
  for (std::size_t k = 1; k < colon; ++k) {
    const char c = text[k];
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return 0;
  }
  return colon;
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool port_is_valid(std::string_view authority) {
  if (authority.starts_with('[')) {
    // Colons inside an IPv6 literal don't separate a port: "[::1]:8080" is cut to ":8080" before
    // the search.
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return false;
    authority.remove_prefix(close + 1);
  }
  const auto colon = authority.rfind(':');
  if (colon == std::string_view::npos) return true;
  const auto port = authority.substr(colon + 1);
  // At most five digits reach stoul, so it can't overflow; 70000 passes this test and fails the
  // range test below. An empty port, as in "host:", is accepted.
  if (port.size() > 5 ||
      !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  return port.empty() || std::stoul(std::string(port)) <= 65535;
}

}  // namespace

core::Result<UrlOrigin> url_origin(std::string_view text) {
  const std::size_t colon = scheme_length(text);
  if (colon == 0) return core::fail("relative URL without a base");
  const std::wstring wide = wide_text::to_wide(text);
  wchar_t host[256];
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof parts;
  parts.lpszHostName = host;
  parts.dwHostNameLength = static_cast<DWORD>(std::size(host));
  if (!WinHttpCrackUrl(wide.c_str(), 0, 0, &parts)) return core::fail("invalid domain character");
  if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS) {
    return core::fail("not an http or https URL");
  }
  std::string host_text = lower(wide_text::to_utf8(std::wstring(host, parts.dwHostNameLength)));
  if (host_text.find(':') != std::string::npos) host_text = "[" + host_text + "]";
  if (host_text.empty()) return core::fail("empty host");
  // WinHttpCrackUrl fills in the scheme's default port, so an https URL without a port and one
  // that spells out 443 give the same origin.
  return UrlOrigin{parts.nScheme == INTERNET_SCHEME_HTTPS ? "https" : "http", host_text, parts.nPort};
}

core::Result<std::string> parse_absolute_url(std::string_view text) {
  const std::size_t colon = scheme_length(text);
  if (colon == 0) return core::fail("relative URL without a base");
  const std::string scheme = lower(std::string(text.substr(0, colon)));
  // Other schemes skip the checks below: "MAILTO:A" just becomes "mailto:A".
  if (scheme != "http" && scheme != "https") return scheme + std::string(text.substr(colon));
  // Any number of slashes or backslashes may follow the colon, even none; the candidate is rebuilt
  // with exactly two.
  std::string_view rest = text.substr(colon + 1);
  while (rest.starts_with('/') || rest.starts_with('\\')) rest.remove_prefix(1);
  const auto authority_end = rest.find_first_of("/\\?#");
  std::string_view authority = rest.substr(0, authority_end);
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  if (!port_is_valid(authority)) return core::fail("invalid port number");
  // port_is_valid has already turned away an opening bracket without a closing one. Without a
  // colon rfind gives npos, which keeps the whole authority as the host.
  const std::string_view host =
      authority.substr(0, authority.starts_with('[') ? authority.find(']') + 1 : authority.rfind(':'));
  if (host.empty()) return core::fail("empty host");
  if (host.find_first_of(" <>^|%") != std::string_view::npos) return core::fail("invalid domain character");

  const std::string candidate = scheme + "://" + std::string(rest);
  const std::wstring wide = wide_text::to_wide(candidate);
  // Cracking serves only as a check here; the returned text is put together from the input's own
  // pieces.
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof parts;
  parts.dwHostNameLength = parts.dwUrlPathLength = parts.dwExtraInfoLength = static_cast<DWORD>(-1);
  if (!WinHttpCrackUrl(wide.c_str(), 0, 0, &parts)) return core::fail("invalid domain character");
  // authority still points into rest, so the distance between them is the length of the user info
  // with its "@". "U@Host:81?q" splits into "U@", "Host:81" and "?q"; only the middle is
  // lower-cased, and the tail gets a slash: "U@host:81/?q".
  const std::string userinfo(rest.substr(0, static_cast<std::size_t>(authority.data() - rest.data())));
  const std::string tail(rest.substr(userinfo.size() + authority.size()));
  return scheme + "://" + userinfo + lower(std::string(authority)) + (tail.starts_with('/') ? "" : "/") +
         tail;
}

}  // namespace http
