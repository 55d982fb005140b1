#pragma once
// Deny by default: a page may call a framework operation only when a grant names the
// operation, the page's window label, and a context that covers the page's URL.

#include <string>
#include <string_view>
#include <vector>

#include "application_context.h"
#include "host/app_handle.h"

namespace host {

// ok, or the refusal text the page sees.
OpResult check_operation(const std::vector<context::Grant>& grants, std::string_view window_label,
                         std::string_view page_url, std::string_view operation);

// Program commands have no entries of their own, but only pages that some grant of the
// window covers may reach them: the app's own pages, or remote pages matching a
// window's remote pattern. A third-party page in a window without grants reaches nothing.
OpResult check_command_caller(const std::vector<context::Grant>& grants,
                              std::string_view window_label, std::string_view page_url,
                              std::string_view command);

// The opener's allow-lists: the every-caller list, plus the "main" list for "main".
OpResult check_open_url(const context::Scopes& scopes, std::string_view window_label,
                        std::string_view url);

// The fetch allow-list.
OpResult check_fetch_url(const context::Scopes& scopes, std::string_view url);

}  // namespace host
