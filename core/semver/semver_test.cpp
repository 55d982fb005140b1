/*
 * Checks parsing, writing back, both orders and the refusals through the public functions alone.
 * The order tests build their versions from text with a shared helper, so they also depend on
 * parsing. The tables hold the edge cases: numeric against alphanumeric identifiers, leading
 * zeros, and the largest 64-bit number with its successor.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "core/semver/semver.hpp"

namespace {

// A text that does not parse is recorded as a failure with its reason and becomes 0.0.0, so the
// test runs on instead of reading an empty optional.
semver::Version version(const char* text) {
  auto parsed = semver::parse(text);
  EXPECT_TRUE(parsed.version) << text << ": " << parsed.error;
  return parsed.version.value_or(semver::Version{});
}

TEST(Semver, ReadsEveryPartAndWritesItBack) {
  const auto v = version("1.20.3-beta.1+sha.5114f85");
  EXPECT_EQ(v.major, 1u);
  EXPECT_EQ(v.minor, 20u);
  EXPECT_EQ(v.patch, 3u);
  EXPECT_EQ(v.pre, (std::vector<std::string>{"beta", "1"}));
  EXPECT_EQ(v.build, (std::vector<std::string>{"sha", "5114f85"}));
  // These must come back character for character, including the zeros of "007" and the largest
  // 64-bit major number.
  for (const char* text :
       {"1.20.3-beta.1+sha.5114f85", "0.3.17", "1.0.0-rc.1+build.007", "18446744073709551615.0.0"}) {
    EXPECT_EQ(semver::to_string(version(text)), text);
  }
}

TEST(Semver, OrdersByPrecedence) {
  // Each is below the next, by precedence and by update order alike.
  const char* ascending[] = {
      "0.3.9",         "0.3.17",     "1.0.0-alpha", "1.0.0-alpha.1", "1.0.0-alpha.beta", "1.0.0-beta.2",
      "1.0.0-beta.11", "1.0.0-rc.1", "1.0.0",       "1.0.1",         "1.10.0",           "2.0.0"};
  // Compares neighbours, so twelve texts give eleven pairs. Precedence is checked in both
  // directions, since a comparison that always answered "less" would pass one of them. A new text
  // has to be inserted at its rank.
  for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
    const auto lower = version(ascending[i]);
    const auto higher = version(ascending[i + 1]);
    EXPECT_TRUE(semver::compare_precedence(lower, higher) < 0) << ascending[i] << " < " << ascending[i + 1];
    EXPECT_TRUE(semver::compare_precedence(higher, lower) > 0) << ascending[i + 1] << " > " << ascending[i];
    EXPECT_TRUE(semver::compare_update_order(lower, higher) < 0) << ascending[i] << " < " << ascending[i + 1];
  }
  // Differing build metadata still means equal precedence.
  EXPECT_TRUE(semver::compare_precedence(version("1.2.3+build.7"), version("1.2.3")) == 0);
}

TEST(Semver, UpdateOrderIsPrecedenceThenBuild) {
  const struct {
    const char* offered;
    const char* current;
    bool newer;
  } cases[] = {
      {"1.2.3", "1.2.3", false},
      {"1.2.9", "1.3.0", false},
      {"1.3.0", "1.3.0-beta.2", true},
      {"1.3.0-beta.2", "1.3.0", false},
      {"1.3.0-beta.11", "1.3.0-beta.2", true},
      {"1.3.0-beta", "1.3.0-alpha.9", true},
      {"1.3.0-alpha.1", "1.3.0-alpha", true},
      {"1.3.0-1", "1.3.0-a", false},
      {"1.2.3+1", "1.2.3", true},
      {"1.2.3", "1.2.3+1", false},
      {"1.2.3+01", "1.2.3+1", true},
      {"1.2.3+a", "1.2.3+9", true},
      {"10.0.0", "9.99.99", true},
      {"18446744073709551615.0.0", "1.0.0", true},
  };
  for (const auto& c : cases) {
    // "Newer" is strict: an offer equal to the current version must give false, as the first case
    // shows.
    EXPECT_EQ(semver::compare_update_order(version(c.offered), version(c.current)) > 0, c.newer)
        << c.offered << " vs " << c.current;
  }
}

TEST(Semver, RefusesTextsThatAreNotVersions) {
  for (const char* text :
       {"", "1", "1.2", "v1.2.3", "1.2.3.4", "01.2.3", "1.2.x", "1..3", "1.2.3-", "1.2.3+", "1.2.3-01",
        "1.2.3-a..b", " 1.2.3", "1.2.3 ", "18446744073709551616.0.0", "99999999999999999999.0.0"}) {
    // Each refusal must leave the version empty and also give a reason.
    const auto parsed = semver::parse(text);
    EXPECT_FALSE(parsed.version) << '"' << text << '"';
    EXPECT_FALSE(parsed.error.empty()) << '"' << text << '"';
  }
  // The wording itself is fixed for these two, so rephrasing a message in the parser breaks this
  // test.
  EXPECT_EQ(semver::parse("v1.2.3").error, "unexpected character 'v' while parsing major version number");
  EXPECT_EQ(semver::parse("").error, "empty string, expected a semver version");
  EXPECT_TRUE(semver::parse("1.0.0-rc.1+build.007").version);
}

}  // namespace
