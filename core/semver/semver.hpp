#pragma once
// Semantic Versioning 2.0.0 texts: parsing with a reason for every refusal, the text
// form, precedence, and the update order that also counts build metadata.
// No state; safe on any thread.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace semver {

struct Version {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::vector<std::string> pre;    // dot-separated identifiers; empty for a release
  std::vector<std::string> build;  // dot-separated identifiers; empty when none
};

struct ParseResult {
  std::optional<Version> version;  // empty when the text is not a version
  std::string error;               // why, e.g. "unexpected character 'v' while parsing major version number"
};

// Only the full form: no leading "v", no missing parts, no surrounding spaces, no leading
// zeros in numbers or numeric pre-release identifiers, numbers within 64 bits.
ParseResult parse(std::string_view text);

// "1.20.3-beta.1+sha.5114f85".
std::string to_string(const Version& version);

// Precedence: numbers, then a release above its pre-releases, then the pre-release
// identifiers (numeric below alphanumeric). Build metadata takes no part.
std::strong_ordering compare_precedence(const Version& a, const Version& b);

// Precedence, then build metadata as a tie-break (1.2.3+1 is newer than 1.2.3), as the
// updater service orders the versions it offers.
std::strong_ordering compare_update_order(const Version& a, const Version& b);

}  // namespace semver
