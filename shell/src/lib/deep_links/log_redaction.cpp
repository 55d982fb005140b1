#include "lib/deep_links/log_redaction.h"

namespace deep_links {
namespace {

constexpr std::string_view kSessionIdKey = "session_id=";

// Where the value ends: the next parameter, the fragment, or the end of the
// quoted text or list item the URL sits in.
bool ends_value(char c) {
  return c == '&' || c == '#' || c == '"' || c == '\'' || c == '\\' || c == ' ' || c == '\t' || c == '\n' ||
         c == '\r' || c == ',' || c == ']';
}

}  // namespace

std::string redact_for_log(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t key = text.find(kSessionIdKey); key != std::string_view::npos;
       key = text.find(kSessionIdKey, from)) {
    const std::size_t value = key + kSessionIdKey.size();
    std::size_t end = value;
    while (end < text.size() && !ends_value(text[end])) ++end;
    out.append(text.substr(from, value - from));
    if (end > value) out += "[redacted]";
    from = end;
  }
  out.append(text.substr(from));
  return out;
}

}  // namespace deep_links
