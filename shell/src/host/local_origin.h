#pragma once
// Where the embedded web app lives. The origin decides where the pages' localStorage,
// IndexedDB and cookies are kept, so it must never change between releases.

#include <string>
#include <string_view>

namespace host {

inline constexpr std::string_view kLocalScheme = "quorvelant";
inline constexpr std::string_view kLocalHost = "localhost";
inline constexpr std::string_view kLocalOrigin = "quorvelant://localhost";

// True for the app's own pages ("quorvelant://localhost/..."), false for anything else.
bool is_local_page(std::string_view url);

// Schemes a web view shows itself; any other (mailto:, tel:, file:, custom schemes) would
// replace the app with an error page, so such navigations stay with the host.
bool shows_in_web_view(std::string_view url);

// "/x" -> "quorvelant://localhost/x"; the entry page "index.html" -> the root
// "quorvelant://localhost/"; absolute URLs unchanged.
std::string app_url(std::string_view path_or_url);

}  // namespace host
