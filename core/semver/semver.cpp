/*
 * Reads version text into numbers and identifier lists with a single left-to-right cursor, writes
 * them back as text, and orders them in two ways. parse runs a one-use reader whose steps share
 * the position and the name of the part read last; the first step that refuses ends the parse with
 * its reason. Both orders share the same number and pre-release comparison, and the update order
 * turns to build metadata when precedence ties. Identifiers stay text throughout, so a numeric one
 * has no size limit and keeps its leading zeros when written back.
 */
#include "core/semver/semver.hpp"

#include <algorithm>

namespace semver {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_identifier_char(char c) {
  return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}
bool all_digits(std::string_view s) { return std::all_of(s.begin(), s.end(), is_digit); }

std::string describe_char(char c) { return std::string("'") + c + "'"; }

// Holds a view, so the text must outlive the reader. The position moves forward and is never
// reset, so one reader serves one read().
class VersionReader {
 public:
  explicit VersionReader(std::string_view text) : text_(text) {}

  ParseResult read() {
    if (text_.empty()) return failed("empty string, expected a semver version");
    Version v;
    std::string error;
    // The short circuit keeps the parts in order and leaves in `error` the reason of the first one
    // refused. "1.2" fails at the second dot, with the end of input reported for the minor number.
    if (!number("major version number", v.major, error) || !dot("major", error) ||
        !number("minor version number", v.minor, error) || !dot("minor", error) ||
        !number("patch version number", v.patch, error)) {
      return failed(error);
    }
    // The first hyphen after the patch number opens the pre-release; later ones are ordinary
    // identifier characters, so "1.2.3-a-b" has the single identifier "a-b". This has to be tried
    // before '+', because a hyphen after the plus belongs to the build metadata.
    if (at_ < text_.size() && text_[at_] == '-') {
      ++at_;
      if (!identifiers("pre-release identifier", true, v.pre, error)) return failed(error);
    }
    if (at_ < text_.size() && text_[at_] == '+') {
      ++at_;
      if (!identifiers("build metadata", false, v.build, error)) return failed(error);
    }
    if (at_ < text_.size()) {
      return failed("unexpected character " + describe_char(text_[at_]) + " after " + last_part_);
    }
    return {std::move(v), {}};
  }

 private:
  static ParseResult failed(std::string error) { return {std::nullopt, std::move(error)}; }

  // Takes the whole run of digits first and judges it afterwards. On an overflow `out` is left
  // with a partial value, which read() drops with the rest of the version.
  bool number(const char* what, std::uint64_t& out, std::string& error) {
    last_part_ = what;
    const std::size_t start = at_;
    while (at_ < text_.size() && is_digit(text_[at_])) ++at_;
    if (at_ == start) {
      error = at_ < text_.size()
                  ? "unexpected character " + describe_char(text_[at_]) + " while parsing " + what
                  : std::string("unexpected end of input while parsing ") + what;
      return false;
    }
    // A lone "0" passes; "01" and "00" do not.
    if (at_ - start > 1 && text_[start] == '0') {
      error = std::string("invalid leading zero in ") + what;
      return false;
    }
    out = 0;
    for (std::size_t k = start; k < at_; ++k) {
      const auto digit = static_cast<std::uint64_t>(text_[k] - '0');
      // Tested before the multiplication, so the sum cannot wrap. At 1844674407370955161 a next
      // digit 5 still fits (18446744073709551615), while for 6 the limit drops to
      // 1844674407370955160 and the number is refused.
      if (out > (UINT64_MAX - digit) / 10) {
        error = std::string("value of ") + what + " exceeds u64::MAX";
        return false;
      }
      out = out * 10 + digit;
    }
    return true;
  }

  bool dot(const char* after, std::string& error) {
    if (at_ < text_.size() && text_[at_] == '.') {
      ++at_;
      return true;
    }
    error = at_ < text_.size()
                ? "unexpected character " + describe_char(text_[at_]) + " after " + after + " version number"
                : std::string("unexpected end of input while parsing ") + after + " version number";
    return false;
  }

  // Starts just past the '-' or '+' and needs at least one identifier, and another after each dot,
  // so "1.2.3-" and "1.2.3-a..b" are both refused as empty segments. On success the position rests
  // on the first character that continues no identifier.
  bool identifiers(const char* what, bool numeric_without_zero, std::vector<std::string>& out,
                   std::string& error) {
    last_part_ = what;
    while (true) {
      const std::size_t start = at_;
      while (at_ < text_.size() && is_identifier_char(text_[at_])) ++at_;
      const std::string_view id = text_.substr(start, at_ - start);
      if (id.empty()) {
        error = std::string("empty identifier segment in ") + what;
        return false;
      }
      // Refuses "01" but lets "0" and "01a" through. Build metadata passes false here, which is
      // why "007" is accepted there.
      if (numeric_without_zero && id.size() > 1 && id[0] == '0' && all_digits(id)) {
        error = std::string("invalid leading zero in ") + what;
        return false;
      }
      out.emplace_back(id);
      if (at_ < text_.size() && text_[at_] == '.') {
        ++at_;
        continue;
      }
      return true;
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::string last_part_;
};

// A text of zeros becomes empty, so "0" and "000" have the same value.
std::string_view strip_zeros(std::string_view digits) {
  const auto first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

// Digit-only texts by value, however long.
std::strong_ordering compare_numeric(std::string_view a, std::string_view b) {
  a = strip_zeros(a);
  b = strip_zeros(b);
  // With the zeros gone, more digits mean a larger number, so "9" is below "11"; at equal length,
  // text order is the order by value.
  if (a.size() != b.size()) return a.size() <=> b.size();
  return a.compare(b) <=> 0;
}

// Numeric identifiers below alphanumeric ones; `zeros_count` ranks "01" above "1" (build only).
std::strong_ordering compare_identifier(const std::string& a, const std::string& b, bool zeros_count) {
  const bool an = all_digits(a);
  const bool bn = all_digits(b);
  if (an && bn) {
    const auto order = compare_numeric(a, b);
    // Equal values can differ in nothing but leading zeros, so the length settles the tie.
    return order == 0 && zeros_count ? a.size() <=> b.size() : order;
  }
  if (an != bn) return an ? std::strong_ordering::less : std::strong_ordering::greater;
  return a.compare(b) <=> 0;
}

std::strong_ordering compare_identifiers(const std::vector<std::string>& a, const std::vector<std::string>& b,
                                         bool zeros_count) {
  // The first differing pair decides. When one list is the start of the other, the longer ranks
  // higher: "alpha" is below "alpha.1".
  for (std::size_t k = 0; k < a.size() && k < b.size(); ++k) {
    if (auto order = compare_identifier(a[k], b[k], zeros_count); order != 0) return order;
  }
  return a.size() <=> b.size();
}

}  // namespace

ParseResult parse(std::string_view text) { return VersionReader(text).read(); }

std::string to_string(const Version& version) {
  auto join = [](const std::vector<std::string>& ids) {
    std::string text;
    for (const auto& id : ids) {
      if (!text.empty()) text += '.';
      text += id;
    }
    return text;
  };
  auto text = std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
              std::to_string(version.patch);
  // Appended piece by piece: GCC 12 at -O3 warns (-Wrestrict) on "-" + std::string.
  if (!version.pre.empty()) text.append("-").append(join(version.pre));
  if (!version.build.empty()) text.append("+").append(join(version.build));
  return text;
}

std::strong_ordering compare_precedence(const Version& a, const Version& b) {
  if (auto c = a.major <=> b.major; c != 0) return c;
  if (auto c = a.minor <=> b.minor; c != 0) return c;
  if (auto c = a.patch <=> b.patch; c != 0) return c;
  // The operands are swapped so that the empty list wins: 1.0.0 against 1.0.0-rc.1 compares 2 with
  // 0 and comes out greater. The list comparison below would rank the empty one lower. Two
  // releases give 0 against 0, equal.
  if (a.pre.empty() || b.pre.empty()) return b.pre.size() <=> a.pre.size();  // no pre-release ranks above one
  return compare_identifiers(a.pre, b.pre, false);
}

std::strong_ordering compare_update_order(const Version& a, const Version& b) {
  if (auto c = compare_precedence(a, b); c != 0) return c;
  // No build metadata is an empty list and so ranks below any, the reverse of the pre-release
  // rule.
  return compare_identifiers(a.build, b.build, true);
}

}  // namespace semver
