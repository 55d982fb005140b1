#pragma once
// Semantic Versioning 2.0.0 texts, ordered by precedence and then by build metadata
// (which SemVer leaves out, but the update order counts: 1.2.3+1 is newer than 1.2.3).
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/outcome.hpp"

namespace update {

struct Version {
    std::uint64_t major = 0;
    std::uint64_t minor = 0;
    std::uint64_t patch = 0;
    std::vector<std::string> pre;
    std::vector<std::string> build;
};

// Failure: why the text is not a version, e.g. "unexpected character 'v' while parsing major version number".
common::Outcome<Version> parse_version(std::string_view text);

std::strong_ordering compare_versions(const Version& a, const Version& b);

}  // namespace update
