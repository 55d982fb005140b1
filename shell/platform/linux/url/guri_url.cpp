// The URL parser of host/url.h over GLib's GUri.
#include <glib.h>

#include "core/gobject/gobject_ptr.hpp"
#include "host/url.h"

namespace url {
namespace {

// What the text says, as written: no escape is decoded in the parts matched against.
constexpr auto kAsWritten = GUriFlags(G_URI_FLAGS_ENCODED | G_URI_FLAGS_NON_DNS);

std::string owned(gchar* text) { return text == nullptr ? std::string() : gobject::CharPtr(text).get(); }

// GUri writes UTF-8 as it is, where a browser's parser writes its bytes as escapes; every
// ASCII character GUri's text can hold stays as it is.
std::string non_ascii_escaped(const std::string& text) {
  static constexpr const char* kAsciiKept = "!\"#$%&'()*+,/:;<=>?@[\\]^`{|}";
  return owned(g_uri_escape_string(text.c_str(), kAsciiKept, FALSE));
}

}  // namespace

std::optional<AbsoluteUrl> split(std::string_view text) {
  const std::string input(text);
  gchar *scheme = nullptr, *userinfo = nullptr, *host = nullptr, *path = nullptr, *query = nullptr,
        *fragment = nullptr;
  gint port = -1;
  if (!g_uri_split(input.c_str(), kAsWritten, &scheme, &userinfo, &host, &port, &path, &query, &fragment,
                   nullptr)) {
    return std::nullopt;
  }
  const gobject::CharPtr owned_userinfo(userinfo), owned_host(host), owned_query(query),
      owned_fragment(fragment);
  AbsoluteUrl url{owned(scheme), std::nullopt, owned(path)};
  if (url.scheme.empty()) return std::nullopt;
  if (host != nullptr) {
    std::string authority = userinfo != nullptr ? std::string(userinfo) + "@" : std::string();
    const std::string_view host_text(host);
    authority +=
        host_text.find(':') != std::string_view::npos ? "[" + std::string(host_text) + "]" : host_text;
    if (port >= 0) authority += ":" + std::to_string(port);
    url.authority = std::move(authority);
  }
  if (query != nullptr) url.rest += "?" + std::string(query);
  if (fragment != nullptr) url.rest += "#" + std::string(fragment);
  return url;
}

std::optional<std::string> normalise(std::string_view text) {
  const gobject::UriPtr uri(g_uri_parse(std::string(text).c_str(), G_URI_FLAGS_NONE, nullptr));
  if (!uri) return std::nullopt;
  return non_ascii_escaped(owned(g_uri_to_string(uri.get())));
}

}  // namespace url
