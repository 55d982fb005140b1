/*
 * Decides what a page may do by searching grants and URL allow-lists, and answers success or the
 * refusal text. The operation and command checks walk the grants and stop at the first that fits;
 * the open and fetch checks look only at URL patterns. Nothing is stored between calls, and an
 * empty list refuses everything.
 */
#include "host/permissions.h"

#include <algorithm>

#include "host/local_origin.h"
#include "host/url_pattern.h"

namespace host {
namespace {

// The local flag alone decides for the app's own pages; remote_urls is not consulted for them, so
// a pattern there cannot let them in.
bool covers_page(const context::GrantContext& grant_context, std::string_view page_url) {
  if (is_local_page(page_url)) return grant_context.local;
  return std::any_of(grant_context.remote_urls.begin(), grant_context.remote_urls.end(),
                     [&](const std::string& pattern) { return url_matches(pattern, page_url); });
}

bool any_matches(const std::vector<std::string>& patterns, std::string_view url) {
  return std::any_of(patterns.begin(), patterns.end(),
                     [&](const std::string& pattern) { return url_matches(pattern, url); });
}

template <typename List, typename Value>
bool contains(const List& list, const Value& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

OpResult check_operation(const std::vector<context::Grant>& grants, std::string_view window_label,
                         std::string_view page_url, std::string_view operation) {
  for (const auto& grant : grants) {
    // One grant must meet all three conditions by itself. If one grant lists the window and
    // another the operation, the call is still refused, because grants are not combined.
    if (contains(grant.windows, window_label) && contains(grant.operations, operation) &&
        covers_page(grant.context, page_url)) {
      return OpResult::success();
    }
  }
  return OpResult::failure(std::string(operation) + " not allowed on window \"" +
                           std::string(window_label) + "\" for " +
                           (is_local_page(page_url) ? "the app's pages" : "this page"));
}

OpResult check_command_caller(const std::vector<context::Grant>& grants,
                              std::string_view window_label, std::string_view page_url,
                              std::string_view command) {
  // The program's commands reach the user's tokens, so no remote page may call them, not
  // even one a window's grants cover (the sign-in window follows any https page).
  for (const auto& grant : grants) {
    // Unlike check_operation(), this ignores grant.operations and remote_urls: one grant with the
    // local flag for the window opens every program command to a local page there.
    if (is_local_page(page_url) && contains(grant.windows, window_label) && grant.context.local) {
      return OpResult::success();
    }
  }
  return OpResult::failure("Command " + std::string(command) + " not allowed on window \"" +
                           std::string(window_label) + "\" for this page");
}

OpResult check_open_url(const context::Scopes& scopes, std::string_view window_label,
                        std::string_view url) {
  // The label is compared exactly. A URL found only in open_url_main is refused for any window
  // other than "main", while open_url_any is tried first for every window.
  if (any_matches(scopes.open_url_any, url) ||
      (window_label == "main" && any_matches(scopes.open_url_main, url))) {
    return OpResult::success();
  }
  return OpResult::failure("Not allowed to open url " + std::string(url));
}

// Takes no window label, so the same list holds for every window.
OpResult check_fetch_url(const context::Scopes& scopes, std::string_view url) {
  if (any_matches(scopes.fetch, url)) return OpResult::success();
  return OpResult::failure("url not allowed on the configured scope: " + std::string(url));
}

}  // namespace host
