/*
 * Tests asset lookup and decompression on two tables: one built from a fixture directory, whose
 * files are compared byte for byte, and the one carried by the application context. FIXTURE_DIST
 * must name that directory at compile time. Damaged records are derived from a good one, so no
 * broken fixture files are needed.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <gtest/gtest.h>

#include "application_context.h"

namespace context::fixture {
const EmbeddedAssetTable& embedded_asset_table();
}

namespace {

// The path is appended directly, so it must begin with a slash. Binary mode keeps line endings as
// they are on disk. A file that cannot be opened gives an empty string, not an error.
std::string read_fixture(const std::string& relative) {
  std::ifstream in(std::string(FIXTURE_DIST) + relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EmbeddedAssets, EveryFixtureFileIsEmbeddedAndDecodesToItsBytes) {
  const auto& table = context::fixture::embedded_asset_table();
  std::set<std::string> embedded;
  for (const auto& record : table.records) embedded.insert(record.path);
  std::set<std::string> on_disk;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(FIXTURE_DIST)) {
    if (entry.is_regular_file()) {
      // generic_string() uses forward slashes on every platform, and the added leading slash gives
      // the form of the table's keys, such as "/index.html".
      on_disk.insert(
          std::string("/").append(std::filesystem::relative(entry.path(), FIXTURE_DIST).generic_string()));
    }
  }
  // Equality catches both a file without a record and a record without a file. Duplicate records
  // would collapse in the set and go unnoticed here.
  EXPECT_EQ(embedded, on_disk);
  for (const auto& path : on_disk) {
    const auto* record = table.find(path);
    ASSERT_NE(record, nullptr) << path;
    EXPECT_EQ(context::decompress_asset(*record), read_fixture(path)) << path;
  }
}

TEST(EmbeddedAssets, LookupIsExact) {
  const auto& table = context::fixture::embedded_asset_table();
  for (const char* near_miss : {"", "/", "index.html", "/index.htm", "/index.html/", "/INDEX.HTML",
                                "/index.html?x=1", "//index.html", "/assets/", "/assets"}) {
    EXPECT_EQ(table.find(near_miss), nullptr) << near_miss;
  }
  // "/index.html" has 11 characters, so the explicit length of 12 keeps the trailing NUL in the
  // key. A lookup that stopped at the NUL would wrongly match.
  EXPECT_EQ(table.find(std::string_view("/index.html\0", 12)), nullptr);
  ASSERT_NE(table.find("/assets/index-f1x7ur3a.js"), nullptr);
  EXPECT_STREQ(table.find("/assets/index-f1x7ur3a.js")->path, "/assets/index-f1x7ur3a.js");
}

TEST(EmbeddedAssets, CorruptRecordIsRefused) {
  const auto& good = *context::fixture::embedded_asset_table().find("/index.html");
  // The shortened record only points into this vector, so the vector must live until the
  // decompress call returns.
  std::vector<unsigned char> bytes(good.compressed.begin(), good.compressed.end());
  bytes.resize(bytes.size() / 2);
  EXPECT_FALSE(context::decompress_asset({good.path, bytes, good.size}));
  // Here the stream is intact and decodes, but yields one byte fewer than claimed, so the size
  // comparison has to refuse it.
  EXPECT_FALSE(context::decompress_asset({good.path, good.compressed, good.size + 1}));
}

// The table built into the program from the configured web app.
TEST(EmbeddedAssets, EveryRecordOfTheProgramDecodes) {
  const auto ctx = context::build_application_context();
  ASSERT_FALSE(ctx.assets.records.empty());
  ASSERT_NE(ctx.assets.find("/index.html"), nullptr);
  ASSERT_NE(ctx.assets.find("/env-config.js"), nullptr);
  for (const auto& record : ctx.assets.records) {
    EXPECT_EQ(record.path[0], '/') << record.path;
    // Comparing addresses rather than contents also proves paths unique: of two records with the
    // same path, find could return only one.
    EXPECT_EQ(ctx.assets.find(record.path), &record) << record.path;
    const auto content = context::decompress_asset(record);
    ASSERT_TRUE(content) << record.path;
    EXPECT_EQ(content->size(), record.size);
  }
}

}  // namespace
