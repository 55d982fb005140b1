/*
 * Reads URLs with libcurl's parser, after a textual check that they begin with a scheme. One entry
 * point returns the whole normalised URL, the other only its lowercased scheme and host with the
 * port. Parser failures become short descriptions in the returned result.
 */
#include "core/http/url.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace http {
namespace {

// Looks only at the text before the first colon, so "a.b:80" passes with "a.b" as its scheme,
// while ":x" and "1a:x" do not.
bool has_scheme(std::string_view text) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0]))) {
    return false;
  }
  for (std::size_t k = 1; k < colon; ++k) {
    const char c = text[k];
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

std::string describe(CURLUcode code) {
  switch (code) {
    case CURLUE_BAD_PORT_NUMBER: return "invalid port number";
    case CURLUE_NO_HOST: return "empty host";
    case CURLUE_BAD_IPV6: return "invalid IPv6 address";
    case CURLUE_BAD_HOSTNAME: return "invalid domain character";
    case CURLUE_BAD_SCHEME: return "relative URL without a base";
    default: return curl_url_strerror(code);
  }
}

using CurlUrl = std::unique_ptr<CURLU, void (*)(CURLU*)>;

// curl allocates the text, so it is copied and then released with curl_free; a failed call leaves
// nothing to release.
core::Result<std::string> url_part(const CurlUrl& url, CURLUPart part, unsigned flags) {
  char* text = nullptr;
  if (const auto code = curl_url_get(url.get(), part, &text, flags); code != CURLUE_OK)
    return core::fail(describe(code));
  std::string result(text);
  curl_free(text);
  return result;
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

core::Result<UrlOrigin> url_origin(std::string_view text) {
  if (!has_scheme(text)) return core::fail("relative URL without a base");
  const CurlUrl url(curl_url(), curl_url_cleanup);
  if (!url) return core::fail("out of memory");
  if (const auto code = curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), 0);
      code != CURLUE_OK) {
    return core::fail(describe(code));
  }
  auto scheme = url_part(url, CURLUPART_SCHEME, 0);
  auto host = url_part(url, CURLUPART_HOST, 0);
  // The flag supplies the scheme's default when the URL names no port, so https gives 443; without
  // it such a URL would fail here.
  auto port = url_part(url, CURLUPART_PORT, CURLU_DEFAULT_PORT);
  if (!scheme.ok()) return core::fail(scheme.error());
  if (!host.ok()) return core::fail(host.error());
  if (!port.ok()) return core::fail(port.error());
  UrlOrigin origin{lower(scheme.value()), lower(host.value()), std::stol(port.value())};
  // Another scheme that libcurl supports, such as ftp, can parse without error and is turned away
  // only here.
  if (origin.scheme != "http" && origin.scheme != "https") return core::fail("not an http or https URL");
  return origin;
}

core::Result<std::string> parse_absolute_url(std::string_view text) {
  if (!has_scheme(text)) return core::fail("relative URL without a base");
  const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
  if (!url) return core::fail("out of memory");
  const std::string input(text);
  // The flag admits schemes libcurl cannot fetch, which url_origin() rejects by passing 0.
  if (const auto code = curl_url_set(url.get(), CURLUPART_URL, input.c_str(), CURLU_NON_SUPPORT_SCHEME);
      code != CURLUE_OK) {
    return core::fail(describe(code));
  }
  char* normalised = nullptr;
  if (const auto code = curl_url_get(url.get(), CURLUPART_URL, &normalised, 0); code != CURLUE_OK) {
    return core::fail(describe(code));
  }
  std::string result(normalised);
  curl_free(normalised);
  return result;
}

}  // namespace http
