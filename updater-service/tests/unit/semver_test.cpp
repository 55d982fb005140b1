/*
 * Checks which texts parse as versions and how two versions compare. Build metadata breaks ties
 * here, although Semantic Versioning itself leaves it out of precedence.
 */
#include <gtest/gtest.h>

#include "update/semver.hpp"

namespace {

using update::compare_versions;
using update::parse_version;

// Both texts must be valid versions, as the parse results are used without a check.
bool newer(const char* offered, const char* current) {
    return compare_versions(parse_version(offered).value(), parse_version(current).value()) > 0;
}

TEST(Semver, OrdersByPrecedenceAndThenByBuild) {
    // Numeric parts compare as numbers, so beta.11 is above beta.2, and they rank below words, so
    // 1.3.0-1 is below 1.3.0-a. Build 01 equals 1 in value and wins by its leading zero.
    const struct {
        const char* offered;
        const char* current;
        bool newer;
    } cases[] = {
        {"1.2.3", "1.2.3", false},       {"1.2.9", "1.3.0", false},        {"1.3.0", "1.3.0-beta.2", true},
        {"1.3.0-beta.2", "1.3.0", false}, {"1.3.0-beta.11", "1.3.0-beta.2", true}, {"1.3.0-beta", "1.3.0-alpha.9", true},
        {"1.3.0-alpha.1", "1.3.0-alpha", true}, {"1.3.0-1", "1.3.0-a", false},
        {"1.2.3+1", "1.2.3", true},      {"1.2.3", "1.2.3+1", false},      {"1.2.3+01", "1.2.3+1", true},
        {"1.2.3+a", "1.2.3+9", true},    {"10.0.0", "9.99.99", true},
        {"18446744073709551615.0.0", "1.0.0", true},
    };
    for (const auto& c : cases) EXPECT_EQ(newer(c.offered, c.current), c.newer) << c.offered << " vs " << c.current;
}

TEST(Semver, RefusesTextsThatAreNotVersions) {
    // The long number is 2^64, one more than the largest accepted above.
    for (const char* text : {"", "v1.2.3", "1.2", "1.2.3 ", " 1.2.3", "01.2.3", "1.2.3-", "1.2.3-01", "1.2.3+",
                             "1.2.3-a..b", "18446744073709551616.0.0", "1.2.3.4"}) {
        EXPECT_FALSE(parse_version(text).ok()) << text;
    }
    EXPECT_EQ(parse_version("v1.2.3").error(), "unexpected character 'v' while parsing major version number");
    EXPECT_EQ(parse_version("").error(), "empty string, expected a semver version");
    EXPECT_TRUE(parse_version("1.0.0-rc.1+build.007").ok());
}

}  // namespace
