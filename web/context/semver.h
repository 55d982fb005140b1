#pragma once
// Semantic versions (major.minor.patch[-pre][+build]) as the updater compares them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace context {

struct SemVer {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::string pre;    // "beta.1", empty when none
  std::string build;  // "sha.5114f85", empty when none

  std::string to_string() const {
    auto text = std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
    if (!pre.empty()) text += "-" + pre;
    if (!build.empty()) text += "+" + build;
    return text;
  }
  friend bool operator==(const SemVer&, const SemVer&) = default;
};

// nullopt for anything that is not a full semantic version (no "v", no missing parts,
// no leading zeros in numbers).
std::optional<SemVer> parse_semver(std::string_view text);

}  // namespace context
