/*
 * Checks how read_update_manifest() turns JSON text into a result holding the general fields and
 * the entry of the one platform asked for. A manifest that lacks this platform still reads well,
 * with an empty entry, while one without a usable version or platforms member is an error.
 */
#include <gtest/gtest.h>

#include "updater/update_manifest.h"

namespace {

TEST(UpdateManifest, ReadsThisPlatformsEntry) {
  const auto manifest = updater::read_update_manifest(
      R"({"version":"0.4.0","notes":"Fixes","pub_date":"2026-12-01T10:00:00Z","platforms":{
          "windows-x86_64":{"url":"https://u/w.exe","signature":"d2lu"},
          "linux-x86_64":{"url":"https://u/l.run","signature":"bGlu"}}})",
      "linux-x86_64");
  ASSERT_TRUE(manifest.ok()) << manifest.error();
  EXPECT_EQ(manifest.value().version, "0.4.0");
  EXPECT_EQ(manifest.value().notes, "Fixes");
  EXPECT_EQ(manifest.value().pub_date, "2026-12-01T10:00:00Z");
  ASSERT_TRUE(manifest.value().entry);
  EXPECT_EQ(manifest.value().entry->url, "https://u/l.run");
  EXPECT_EQ(manifest.value().entry->signature, "bGlu");

  // This manifest has empty notes and no pub_date, and neither makes it an error.
  const auto other_platform_only = updater::read_update_manifest(
      R"({"version":"0.4.0","notes":"","platforms":{"windows-x86_64":{"url":"u","signature":"s"}}})", "linux-x86_64");
  ASSERT_TRUE(other_platform_only.ok());
  EXPECT_FALSE(other_platform_only.value().entry);
}

TEST(UpdateManifest, RefusesManifestsWithoutVersionOrPlatforms) {
  // In order: empty text, an array, no version, a numeric version, no platforms, and platforms as
  // an array.
  for (const char* body : {"", "[]", R"({"notes":"","platforms":{}})", R"({"version":4,"platforms":{}})",
                           R"({"version":"1.0.0","notes":""})", R"({"version":"1.0.0","platforms":[]})"}) {
    EXPECT_FALSE(updater::read_update_manifest(body, "linux-x86_64").ok()) << body;
  }
}

}  // namespace
