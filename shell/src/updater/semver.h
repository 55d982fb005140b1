#pragma once
// Semantic versions (major.minor.patch[-pre][+build]) and their precedence. Pure.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace updater {

struct SemVer {
  std::uint64_t major = 0, minor = 0, patch = 0;
  std::vector<std::string> pre;  // dot-separated identifiers; empty for a release
};

// nullopt unless the text is a full semantic version; build metadata is
// accepted and ignored, as it takes no part in precedence.
std::optional<SemVer> parse_semver(std::string_view text);

// Precedence: numbers, then a release above its pre-releases, then the
// pre-release identifiers (numeric below alphanumeric).
std::strong_ordering compare(const SemVer& a, const SemVer& b);

}  // namespace updater
