/*
 * Parses URL text with a state machine that reads one byte at a time, and writes a parsed URL back
 * as text. parse checks and strips the input, then Parser::run calls step for each position and
 * also at the end, where c() is kEof and states finish what they gathered. run moves p_ forward
 * after every step, so a state that wants its successor to see the same byte first moves p_ back
 * by one. The states share buffer_, so one that uses up its text also clears it.
 */
#include "lib/url/whatwg_url.h"

#include <cstddef>

#include "core/utf8/utf8.hpp"
#include "lib/url/percent_encoding.h"
#include "lib/url/url_host.h"

namespace url {
namespace {

using detail::EncodeSet;

constexpr int kEof = -1;

std::optional<std::uint16_t> default_port(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return 80;
  if (scheme == "https" || scheme == "wss") return 443;
  if (scheme == "ftp") return 21;
  return std::nullopt;
}

bool is_special_scheme(std::string_view scheme) {
  // A scheme with a default port is special, and "file" is the one special scheme without such a
  // port.
  return scheme == "file" || default_port(scheme).has_value();
}

bool is_alpha(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
char to_lower(int c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); }

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (to_lower(a[i]) != to_lower(b[i])) return false;
  }
  return true;
}

bool is_single_dot(std::string_view s) { return s == "." || equals_ignoring_case(s, "%2e"); }

bool is_double_dot(std::string_view s) {
  return s == ".." || equals_ignoring_case(s, ".%2e") || equals_ignoring_case(s, "%2e.") ||
         equals_ignoring_case(s, "%2e%2e");
}

// Input may write the drive as "C|", and path() turns that into "C:" when it is the first segment
// of a file URL.
bool is_windows_drive_letter(std::string_view s) {
  return s.size() == 2 && is_alpha(s[0]) && (s[1] == ':' || s[1] == '|');
}

bool is_normalized_windows_drive_letter(std::string_view s) {
  return is_windows_drive_letter(s) && s[1] == ':';
}

// The drive letter must end the text or be followed by a delimiter: "C:/x" counts, but "C:x" is an
// ordinary segment.
bool starts_with_windows_drive_letter(std::string_view s) {
  if (s.size() < 2 || !is_windows_drive_letter(s.substr(0, 2))) return false;
  return s.size() == 2 || s[2] == '/' || s[2] == '\\' || s[2] == '?' || s[2] == '#';
}

// Leading and trailing C0 controls and spaces go; tabs and newlines go everywhere.
std::string preprocess(std::string_view input) {
  while (!input.empty() && static_cast<unsigned char>(input.front()) <= 0x20) input.remove_prefix(1);
  while (!input.empty() && static_cast<unsigned char>(input.back()) <= 0x20) input.remove_suffix(1);
  std::string out;
  for (char c : input) {
    if (c != '\t' && c != '\n' && c != '\r') out.push_back(c);
  }
  return out;
}

enum class State {
  SchemeStart, Scheme, NoScheme, SpecialRelativeOrAuthority, PathOrAuthority, Relative,
  RelativeSlash, SpecialAuthoritySlashes, SpecialAuthorityIgnoreSlashes, Authority, Host, Port,
  File, FileSlash, FileHost, PathStart, Path, OpaquePath, Query, Fragment
};

class Parser {
 public:
  Parser(std::string input, const Url* base) : in_(std::move(input)), base_(base) {}

  std::optional<Url> run() {
    for (p_ = 0;; ++p_) {
      if (!step()) return std::nullopt;
      // Tested after the step on purpose. A state that saw the end but stepped back leaves p_
      // below the size, so the loop goes on and the next state sees the end as well.
      if (p_ >= static_cast<std::ptrdiff_t>(in_.size())) break;
    }
    return url_;
  }

 private:
  int c() const {
    // The cast keeps bytes from 0x80 up positive, so that none of them can look like kEof.
    return p_ >= 0 && p_ < static_cast<std::ptrdiff_t>(in_.size()) ? static_cast<unsigned char>(in_[p_]) : kEof;
  }
  std::string_view remaining() const {
    return p_ + 1 < static_cast<std::ptrdiff_t>(in_.size()) ? std::string_view(in_).substr(p_ + 1)
                                                             : std::string_view();
  }
  // Unlike remaining(), this includes the current byte. It needs p_ to be zero or more.
  std::string_view rest_from_here() const {
    return p_ < static_cast<std::ptrdiff_t>(in_.size()) ? std::string_view(in_).substr(p_) : std::string_view();
  }
  bool special() const { return is_special_scheme(url_.scheme); }
  bool backslash_is_slash() const { return special() && c() == '\\'; }

  void shorten_path() {
    if (url_.scheme == "file" && url_.path.size() == 1 && is_normalized_windows_drive_letter(url_.path[0])) return;
    if (!url_.path.empty()) url_.path.pop_back();
  }

  // At "?" or "#": start the query or fragment and answer true.
  bool begin_query_or_fragment() {
    if (c() == '?') {
      // Empty text is not the same as no query: it makes serialize keep a bare "?" at the end.
      url_.query = "";
      state_ = State::Query;
      return true;
    }
    if (c() == '#') {
      url_.fragment = "";
      state_ = State::Fragment;
      return true;
    }
    return false;
  }

  void copy_authority_from_base() {
    url_.username = base_->username;
    url_.password = base_->password;
    url_.host = base_->host;
    url_.port = base_->port;
  }

  bool step() {
    switch (state_) {
      case State::SchemeStart: return scheme_start();
      case State::Scheme: return scheme();
      case State::NoScheme: return no_scheme();
      case State::SpecialRelativeOrAuthority:
        if (c() == '/' && remaining().starts_with('/')) {
          state_ = State::SpecialAuthorityIgnoreSlashes;
          ++p_;
        } else {
          state_ = State::Relative;
          --p_;
        }
        return true;
      case State::PathOrAuthority:
        // scheme() has already consumed the first slash. A second one opens an authority, and
        // anything else is the start of the path.
        if (c() == '/') {
          state_ = State::Authority;
        } else {
          state_ = State::Path;
          --p_;
        }
        return true;
      case State::Relative: return relative();
      case State::RelativeSlash: return relative_slash();
      case State::SpecialAuthoritySlashes:
        state_ = State::SpecialAuthorityIgnoreSlashes;
        if (c() == '/' && remaining().starts_with('/')) ++p_;
        else --p_;
        return true;
      case State::SpecialAuthorityIgnoreSlashes:
        if (c() != '/' && c() != '\\') {
          state_ = State::Authority;
          --p_;
        }
        return true;
      case State::Authority: return authority();
      case State::Host: return host();
      case State::Port: return port();
      case State::File: return file();
      case State::FileSlash: return file_slash();
      case State::FileHost: return file_host();
      case State::PathStart: return path_start();
      case State::Path: return path();
      case State::OpaquePath: return opaque_path();
      case State::Query: return query();
      case State::Fragment:
        if (c() != kEof) detail::append_percent_encoded(*url_.fragment, static_cast<unsigned char>(c()), EncodeSet::Fragment);
        return true;
    }
    return false;
  }

  bool scheme_start() {
    if (is_alpha(c())) {
      buffer_ += to_lower(c());
      state_ = State::Scheme;
    } else {
      state_ = State::NoScheme;
      --p_;
    }
    return true;
  }

  bool scheme() {
    if (is_alpha(c()) || is_digit(c()) || c() == '+' || c() == '-' || c() == '.') {
      buffer_ += to_lower(c());
      return true;
    }
    if (c() != ':') {
      // Without a colon the text read so far was no scheme. Parsing starts over at the first byte,
      // as run raises p_ from -1 to 0.
      buffer_.clear();
      state_ = State::NoScheme;
      p_ = -1;
      return true;
    }
    url_.scheme = std::move(buffer_);
    buffer_.clear();
    if (url_.scheme == "file") {
      state_ = State::File;
    } else if (special() && base_ && base_->scheme == url_.scheme) {
      state_ = State::SpecialRelativeOrAuthority;
    } else if (special()) {
      state_ = State::SpecialAuthoritySlashes;
    } else if (remaining().starts_with('/')) {
      state_ = State::PathOrAuthority;
      ++p_;
    } else {
      url_.has_opaque_path = true;
      state_ = State::OpaquePath;
    }
    return true;
  }

  bool no_scheme() {
    // Text without a scheme needs a base. A base with an opaque path, such as a mailto URL,
    // accepts nothing but a fragment.
    if (!base_ || (base_->has_opaque_path && c() != '#')) return false;
    if (base_->has_opaque_path) {
      url_.scheme = base_->scheme;
      url_.has_opaque_path = true;
      url_.opaque_path = base_->opaque_path;
      url_.query = base_->query;
      url_.fragment = "";
      state_ = State::Fragment;
      return true;
    }
    state_ = base_->scheme == "file" ? State::File : State::Relative;
    --p_;
    return true;
  }

  bool relative() {
    // This must come first, because special() and backslash_is_slash() read the scheme from url_.
    url_.scheme = base_->scheme;
    if (c() == '/' || backslash_is_slash()) {
      state_ = State::RelativeSlash;
      return true;
    }
    copy_authority_from_base();
    url_.path = base_->path;
    url_.query = base_->query;
    // Empty input keeps the base without its fragment, and "#" also keeps the query of the base.
    // Other text replaces the last segment and drops the query: "c" against "/a/b?q" gives "/a/c".
    if (!begin_query_or_fragment() && c() != kEof) {
      url_.query.reset();
      shorten_path();
      state_ = State::Path;
      --p_;
    }
    return true;
  }

  bool relative_slash() {
    if (special() && (c() == '/' || c() == '\\')) {
      state_ = State::SpecialAuthorityIgnoreSlashes;
    } else if (c() == '/') {
      state_ = State::Authority;
    } else {
      // After a single slash only the authority of the base is kept. The path stays empty here, so
      // it is built from the root.
      copy_authority_from_base();
      state_ = State::Path;
      --p_;
    }
    return true;
  }

  bool authority() {
    if (c() == '@') {
      // An earlier "@" turns out to belong to the credentials, so it is put back in escaped form:
      // "a@b@h" gives the username "a%40b" and the host "h".
      if (at_sign_seen_) buffer_ = "%40" + buffer_;
      at_sign_seen_ = true;
      for (char ch : buffer_) {
        // Only the first colon separates name and password. Later ones are escaped: "a:b:c@h"
        // gives the password "b%3Ac".
        if (ch == ':' && !password_token_seen_) {
          password_token_seen_ = true;
          continue;
        }
        auto& target = password_token_seen_ ? url_.password : url_.username;
        detail::append_percent_encoded(target, static_cast<unsigned char>(ch), EncodeSet::Userinfo);
      }
      buffer_.clear();
    } else if (c() == kEof || c() == '/' || c() == '?' || c() == '#' || backslash_is_slash()) {
      if (at_sign_seen_ && buffer_.empty()) return false;
      // The buffer holds the bytes since the last "@", one for one. Going back over them and one
      // more lets Host read them again from the first, once run has moved p_ forward.
      p_ -= static_cast<std::ptrdiff_t>(buffer_.size()) + 1;
      buffer_.clear();
      state_ = State::Host;
    } else {
      buffer_ += static_cast<char>(c());
    }
    return true;
  }

  bool host() {
    // Inside brackets a colon is part of an IPv6 address and does not start the port.
    if (c() == ':' && !inside_brackets_) {
      if (buffer_.empty()) return false;
      url_.host = detail::parse_host(buffer_, !special());
      if (!url_.host) return false;
      buffer_.clear();
      state_ = State::Port;
    } else if (c() == kEof || c() == '/' || c() == '?' || c() == '#' || backslash_is_slash()) {
      --p_;
      if (special() && buffer_.empty()) return false;
      url_.host = detail::parse_host(buffer_, !special());
      if (!url_.host) return false;
      buffer_.clear();
      state_ = State::PathStart;
    } else {
      if (c() == '[') inside_brackets_ = true;
      if (c() == ']') inside_brackets_ = false;
      buffer_ += static_cast<char>(c());
    }
    return true;
  }

  bool port() {
    if (is_digit(c())) {
      buffer_ += static_cast<char>(c());
      return true;
    }
    if (c() == kEof || c() == '/' || c() == '?' || c() == '#' || backslash_is_slash()) {
      if (!buffer_.empty()) {
        unsigned long value = 0;
        for (char d : buffer_) {
          value = value * 10 + static_cast<unsigned long>(d - '0');
          // Testing after every digit keeps value small, so a long run of digits cannot overflow
          // it.
          if (value > 65535) return false;
        }
        const auto port = static_cast<std::uint16_t>(value);
        if (default_port(url_.scheme) == port) url_.port.reset();
        else url_.port = port;
        buffer_.clear();
      }
      state_ = State::PathStart;
      --p_;
      return true;
    }
    return false;
  }

  bool file() {
    url_.scheme = "file";
    url_.host = "";
    if (c() == '/' || c() == '\\') {
      state_ = State::FileSlash;
      return true;
    }
    if (base_ && base_->scheme == "file") {
      url_.host = base_->host;
      url_.path = base_->path;
      url_.query = base_->query;
      if (begin_query_or_fragment()) return true;
      if (c() != kEof) {
        url_.query.reset();
        // A drive letter in the input discards the whole base path. Otherwise only the last
        // segment goes, as for other relative URLs.
        if (!starts_with_windows_drive_letter(rest_from_here())) shorten_path();
        else url_.path.clear();
      }
    }
    state_ = State::Path;
    --p_;
    return true;
  }

  bool file_slash() {
    if (c() == '/' || c() == '\\') {
      state_ = State::FileHost;
      return true;
    }
    if (base_ && base_->scheme == "file") {
      url_.host = base_->host;
      if (!starts_with_windows_drive_letter(rest_from_here()) && !base_->path.empty() &&
          is_normalized_windows_drive_letter(base_->path[0])) {
        url_.path.push_back(base_->path[0]);
      }
    }
    state_ = State::Path;
    --p_;
    return true;
  }

  bool file_host() {
    if (!(c() == kEof || c() == '/' || c() == '\\' || c() == '?' || c() == '#')) {
      buffer_ += static_cast<char>(c());
      return true;
    }
    --p_;
    if (is_windows_drive_letter(buffer_)) {
      state_ = State::Path;  // the buffer becomes the first path segment
    } else if (buffer_.empty()) {
      url_.host = "";
      state_ = State::PathStart;
    } else {
      url_.host = detail::parse_host(buffer_, false);
      if (!url_.host) return false;
      if (*url_.host == "localhost") url_.host = "";
      buffer_.clear();
      state_ = State::PathStart;
    }
    return true;
  }

  bool path_start() {
    if (special()) {
      state_ = State::Path;
      if (c() != '/' && c() != '\\') --p_;
    } else if (!begin_query_or_fragment() && c() != kEof) {
      state_ = State::Path;
      if (c() != '/') --p_;
    }
    return true;
  }

  bool path() {
    const bool slash = c() == '/' || backslash_is_slash();
    if (!(c() == kEof || slash || c() == '?' || c() == '#')) {
      detail::append_percent_encoded(buffer_, static_cast<unsigned char>(c()), EncodeSet::Path);
      return true;
    }
    if (is_double_dot(buffer_)) {
      shorten_path();
      // A final ".." leaves an empty segment so that the path still ends in a slash: "/a/b/.."
      // becomes "/a/". When a slash follows, the next segment takes that place.
      if (!slash) url_.path.emplace_back();
    } else if (is_single_dot(buffer_) && !slash) {
      url_.path.emplace_back();
    } else if (!is_single_dot(buffer_)) {
      if (url_.scheme == "file" && url_.path.empty() && is_windows_drive_letter(buffer_)) buffer_[1] = ':';
      url_.path.push_back(buffer_);
    }
    buffer_.clear();
    begin_query_or_fragment();
    return true;
  }

  bool opaque_path() {
    if (begin_query_or_fragment()) return true;
    if (c() == ' ') {
      const auto next = remaining();
      // Only the space directly before "?" or "#" is escaped: two spaces there become " %20".
      url_.opaque_path += (next.starts_with('?') || next.starts_with('#')) ? "%20" : " ";
    } else if (c() != kEof) {
      detail::append_percent_encoded(url_.opaque_path, static_cast<unsigned char>(c()), EncodeSet::C0Control);
    }
    return true;
  }

  bool query() {
    if (c() == kEof || c() == '#') {
      *url_.query += detail::percent_encode(buffer_, special() ? EncodeSet::SpecialQuery : EncodeSet::Query);
      buffer_.clear();
      if (c() == '#') {
        url_.fragment = "";
        state_ = State::Fragment;
      }
    } else {
      buffer_ += static_cast<char>(c());
    }
    return true;
  }

  std::string in_;
  // Borrowed, and null without a base. The relative states use it unchecked, because scheme() and
  // no_scheme() lead to them only when it is set.
  const Url* base_;
  Url url_;
  State state_ = State::SchemeStart;
  // Signed, because stepping back from the first byte gives -1.
  std::ptrdiff_t p_ = 0;
  std::string buffer_;
  bool at_sign_seen_ = false;
  bool inside_brackets_ = false;
  bool password_token_seen_ = false;
};

}  // namespace

bool Url::is_special() const { return is_special_scheme(scheme); }

std::string Url::serialize() const {
  std::string out = scheme + ":";
  if (host) {
    out += "//";
    if (!username.empty() || !password.empty()) {
      out += username;
      if (!password.empty()) out.append(":").append(password);
      out += "@";
    }
    out += *host;
    // Appended piece by piece: GCC 12 at -O3 warns (-Wrestrict) on ":" + std::string.
    if (port) out.append(":").append(std::to_string(*port));
  } else if (!has_opaque_path && path.size() > 1 && path[0].empty()) {
    // Without a host, a path whose first segment is empty would print as "//" and be read back as
    // an authority. The segments "" and "x" therefore give "foo:/.//x".
    out += "/.";
  }
  if (has_opaque_path) {
    out += opaque_path;
  } else {
    for (const auto& segment : path) out.append("/").append(segment);
  }
  if (query) out.append("?").append(*query);
  if (fragment) out.append("#").append(*fragment);
  return out;
}

std::optional<Url> parse(std::string_view input, const Url* base) {
  // Checked up front, because the states work on single bytes and do not look at whole characters.
  if (!utf8::is_valid(input)) return std::nullopt;
  return Parser(preprocess(input), base).run();
}

}  // namespace url
