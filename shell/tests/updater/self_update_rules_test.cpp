#include <gtest/gtest.h>

#include "updater/lossy_utf8.h"
#include "updater/semver.h"
#include "updater/update_manifest.h"

namespace {

TEST(SemVer, OrdersVersionsByPrecedence) {
  // Each is below the next.
  const char* ascending[] = {"0.3.9",        "0.3.17",      "1.0.0-alpha",   "1.0.0-alpha.1", "1.0.0-alpha.beta",
                             "1.0.0-beta.2", "1.0.0-beta.11", "1.0.0-rc.1",  "1.0.0",         "1.0.1",
                             "1.10.0",       "2.0.0"};
  for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
    const auto lower = updater::parse_semver(ascending[i]);
    const auto higher = updater::parse_semver(ascending[i + 1]);
    ASSERT_TRUE(lower && higher) << ascending[i] << " " << ascending[i + 1];
    EXPECT_TRUE(updater::compare(*lower, *higher) < 0) << ascending[i] << " < " << ascending[i + 1];
    EXPECT_TRUE(updater::compare(*higher, *lower) > 0) << ascending[i + 1] << " > " << ascending[i];
  }
  EXPECT_TRUE(updater::compare(*updater::parse_semver("1.2.3+build.7"), *updater::parse_semver("1.2.3")) == 0);
}

TEST(SemVer, RefusesWhatIsNotASemanticVersion) {
  for (const char* text : {"", "1", "1.2", "v1.2.3", "1.2.3.4", "01.2.3", "1.2.3-", "1.2.3-01", "1.2.x", "1..3"}) {
    EXPECT_FALSE(updater::parse_semver(text)) << text;
  }
}

TEST(UpdateManifest, ReadsThisPlatformsEntry) {
  const auto manifest = updater::read_update_manifest(
      R"({"version":"0.4.0","notes":"Fixes","pub_date":"2026-12-01T10:00:00Z","platforms":{
          "windows-x86_64":{"url":"https://u/w.exe","signature":"d2lu"},
          "linux-x86_64":{"url":"https://u/l.run","signature":"bGlu"}}})",
      "linux-x86_64");
  ASSERT_TRUE(manifest.is_ok()) << manifest.error();
  EXPECT_EQ(manifest.value().version, "0.4.0");
  EXPECT_EQ(manifest.value().notes, "Fixes");
  EXPECT_EQ(manifest.value().pub_date, "2026-12-01T10:00:00Z");
  ASSERT_TRUE(manifest.value().entry);
  EXPECT_EQ(manifest.value().entry->url, "https://u/l.run");
  EXPECT_EQ(manifest.value().entry->signature, "bGlu");

  const auto other_platform_only = updater::read_update_manifest(
      R"({"version":"0.4.0","notes":"","platforms":{"windows-x86_64":{"url":"u","signature":"s"}}})", "linux-x86_64");
  ASSERT_TRUE(other_platform_only.is_ok());
  EXPECT_FALSE(other_platform_only.value().entry);
}

TEST(UpdateManifest, RefusesManifestsWithoutVersionOrPlatforms) {
  for (const char* body : {"", "[]", R"({"notes":"","platforms":{}})", R"({"version":4,"platforms":{}})",
                           R"({"version":"1.0.0","notes":""})", R"({"version":"1.0.0","platforms":[]})"}) {
    EXPECT_FALSE(updater::read_update_manifest(body, "linux-x86_64").is_ok()) << body;
  }
}

TEST(LossyUtf8, ReplacesBrokenSequencesOnly) {
  EXPECT_EQ(updater::lossy_utf8("plain \xC3\xA9 \xF0\x9F\x98\x80"), "plain \xC3\xA9 \xF0\x9F\x98\x80");
  EXPECT_EQ(updater::lossy_utf8("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(updater::lossy_utf8("cut \xE2\x82"), "cut \xEF\xBF\xBD");
}

}  // namespace
