#include "host/url_pattern.h"

#include <algorithm>
#include <cctype>
#include <string>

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

struct SplitUrl {
  std::string scheme;
  std::string authority;
  std::string rest;  // path, query and fragment
};

SplitUrl split(std::string_view url, std::size_t scheme_end) {
  SplitUrl parts;
  parts.scheme = std::string(url.substr(0, scheme_end));
  const auto auth_start = scheme_end + 3;
  auto auth_end = url.find_first_of("/?#", auth_start);
  if (auth_end == std::string_view::npos) auth_end = url.size();
  parts.authority = std::string(url.substr(auth_start, auth_end - auth_start));
  parts.rest = std::string(url.substr(auth_end));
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
  const auto pattern_scheme_end = pattern.find("://");
  if (pattern_scheme_end == std::string_view::npos) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    const auto normalised = lower(std::string(url.substr(0, colon))) + std::string(url.substr(colon));
    return glob(pattern, normalised);
  }
  const auto url_scheme_end = url.find("://");
  if (url_scheme_end == std::string_view::npos) return false;
  const auto want = split(pattern, pattern_scheme_end);
  const auto got = split(url, url_scheme_end);
  if (got.authority.empty()) return false;
  if (!glob(want.scheme, lower(got.scheme)) || !glob(want.authority, lower(got.authority))) {
    return false;
  }
  return want.rest.empty() || glob(want.rest, got.rest);
}

}  // namespace host
