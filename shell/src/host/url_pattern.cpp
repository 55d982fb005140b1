#include "host/url_pattern.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "host/url.h"

namespace host {
namespace {

bool glob(std::string_view pattern, std::string_view text) {
  // Iterative wildcard match with backtracking to the last star.
  std::size_t p = 0, t = 0, star = std::string_view::npos, resume = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      while (p < pattern.size() && pattern[p] == '*') ++p;
      star = p;
      resume = t;
    } else if (p < pattern.size() && pattern[p] == text[t]) {
      ++p;
      ++t;
    } else if (star != std::string_view::npos) {
      p = star;
      t = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

// A pattern's scheme, authority and the rest (path, query and fragment). Patterns are globs,
// not URLs: they are split at the first "/", "?" or "#" after "://".
struct SplitPattern {
  std::string scheme;
  std::string authority;
  std::string rest;
};

SplitPattern split_pattern(std::string_view pattern, std::size_t scheme_end) {
  SplitPattern parts;
  parts.scheme = std::string(pattern.substr(0, scheme_end));
  const auto auth_start = scheme_end + 3;
  auto auth_end = pattern.find_first_of("/?#", auth_start);
  if (auth_end == std::string_view::npos) auth_end = pattern.size();
  parts.authority = std::string(pattern.substr(auth_start, auth_end - auth_start));
  parts.rest = std::string(pattern.substr(auth_end));
  return parts;
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Browsers read "\" as "/" and drop blanks and controls; such URLs are refused rather
// than guessed at.
bool has_ambiguous_chars(std::string_view url) {
  return std::any_of(url.begin(), url.end(), [](unsigned char c) {
    return c == '\\' || c <= 0x20 || c == 0x7f;
  });
}

}  // namespace

bool url_matches(std::string_view pattern, std::string_view url) {
  if (url.empty() || has_ambiguous_chars(url)) return false;
  const auto parsed = url::split(url);
  if (!parsed) return false;
  const auto pattern_scheme_end = pattern.find("://");
  if (pattern_scheme_end == std::string_view::npos) {
    std::string whole = parsed->scheme + ":";
    if (parsed->authority) whole += "//" + *parsed->authority;
    return glob(pattern, whole + parsed->rest);
  }
  if (!parsed->authority || parsed->authority->empty()) return false;
  const auto want = split_pattern(pattern, pattern_scheme_end);
  if (!glob(want.scheme, parsed->scheme) || !glob(want.authority, lower(*parsed->authority))) return false;
  return want.rest.empty() || glob(want.rest, parsed->rest);
}

}  // namespace host
