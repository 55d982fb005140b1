/*
 * Answers questions about page addresses by comparing text, without the URL parser. The origin
 * test is case-sensitive, while the scheme test for navigations folds case first.
 */
#include <cctype>
#include <string>

#include "host/local_origin.h"

namespace host {

bool is_local_page(std::string_view url) {
  if (!url.starts_with(kLocalOrigin)) return false;
  const auto rest = url.substr(kLocalOrigin.size());
  return rest.empty() || rest[0] == '/' || rest[0] == '?' || rest[0] == '#';
}

bool shows_in_web_view(std::string_view url) {
  const auto colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  std::string scheme(url.substr(0, colon));
  // tolower() is undefined for negative values, hence the cast to unsigned char.
  for (auto& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme == kLocalScheme || scheme == "http" || scheme == "https" || scheme == "about" ||
         scheme == "data" || scheme == "blob";
}

std::string app_url(std::string_view path_or_url) {
  if (path_or_url.find("://") != std::string_view::npos) return std::string(path_or_url);
  std::string url(kLocalOrigin);
  // The entry page opens at the root, so the app's router starts on "/".
  if (path_or_url == "index.html" || path_or_url == "/index.html") return url + "/";
  if (!path_or_url.starts_with('/')) url += '/';
  url += path_or_url;
  return url;
}

}  // namespace host
