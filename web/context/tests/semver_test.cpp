/*
 * Checks the version parser on one string with every part present and on a list of malformed ones.
 */
#include <gtest/gtest.h>

#include "semver.h"

namespace {

TEST(SemVer, ParsesFullVersions) {
  const auto v = context::parse_semver("1.20.3-beta.1+sha.5114f85");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->major, 1u);
  EXPECT_EQ(v->minor, 20u);
  EXPECT_EQ(v->patch, 3u);
  EXPECT_EQ(v->pre, "beta.1");
  EXPECT_EQ(v->build, "sha.5114f85");
  // to_string() puts back the dash and plus that parsing removed, so the input must return
  // unchanged.
  EXPECT_EQ(v->to_string(), "1.20.3-beta.1+sha.5114f85");
}

TEST(SemVer, RefusesWhatIsNotASemanticVersion) {
  // The last entry is well formed but its major number exceeds 64 bits.
  for (const char* text : {"", "1", "1.2", "v1.2.3", "1.2.3.4", "01.2.3", "1.2.x", "1.2.3-",
                           "1.2.3+", "1.2.3-a..b", "1..3", " 1.2.3", "1.2.3 ",
                           "99999999999999999999.0.0"}) {
    EXPECT_FALSE(context::parse_semver(text)) << '"' << text << '"';
  }
}

}  // namespace
