/*
 * Pins down how host::serve_asset maps a request path to an embedded file and its MIME type. The
 * tests run against a fixture table, except the last, which builds an empty one. Together they fix
 * the fallback rule: a path that matches no file gets the entry page, and only a table without
 * that page gives no response.
 */
#include <gtest/gtest.h>

#include "host/asset_protocol.h"

namespace context::fixture {
const EmbeddedAssetTable& embedded_asset_table();
}

namespace {

TEST(AssetProtocol, ExactPathsAnswerTheirFile) {
  const auto& table = context::fixture::embedded_asset_table();
  const std::pair<const char*, const char*> cases[] = {
      {"/assets/index-f1x7ur3a.js", "text/javascript"},
      {"/assets/index-c55f1x7r.css", "text/css"},
      {"/env-config.js", "text/javascript"},
      {"/128x128.png", "image/png"},
      {"/index.html", "text/html"},
      {"/env-config.js?v=2#top", "text/javascript"},
  };
  for (const auto& [request, mime] : cases) {
    const auto response = host::serve_asset(table, request);
    ASSERT_TRUE(response) << request;
    // The served path must be a prefix of the request, which lets one check cover plain paths and
    // those with a suffix: "/env-config.js?v=2#top" is cut to the 14 characters of
    // "/env-config.js".
    EXPECT_EQ(std::string(request).substr(0, response->path.size()), response->path);
    EXPECT_EQ(response->mime_type, mime) << request;
  }
  EXPECT_EQ(host::serve_asset(table, "/env-config.js")->body, "window._env_ = {};\n");
}

TEST(AssetProtocol, RootAndUnknownPathsAnswerTheEntryPage) {
  const auto& table = context::fixture::embedded_asset_table();
  // Matching is exact: a change of case, a trailing slash, a ".." segment or a malformed escape
  // isn't normalised into a file match. Even a missing script gets the HTML page.
  for (const char* request : {"/", "", "/dashboard/support", "/tickets/42?tab=notes",
                              "/assets/missing-0000.js", "/INDEX.HTML", "/index.html/",
                              "/../index.html", "/%zz"}) {
    const auto response = host::serve_asset(table, request);
    ASSERT_TRUE(response) << request;
    EXPECT_EQ(response->path, "/index.html") << request;
    EXPECT_EQ(response->mime_type, "text/html");
    EXPECT_NE(response->body.find("<div id=\"root\"></div>"), std::string::npos);
  }
}

TEST(AssetProtocol, TypesFollowTheExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"/assets/codicon-0a1b.ttf", "font/ttf"},
      {"/assets/json.worker-0a1b.js", "text/javascript"},
      {"/assets/font.woff2", "font/woff2"},
      {"/assets/no-extension", "application/octet-stream"},
  };
  // The last extension decides, so "json.worker-0a1b.js" is JavaScript despite the earlier dot,
  // and a name without one falls back to the generic binary type.
  for (const auto& [path, mime] : cases) EXPECT_EQ(host::mime_type_for(path), mime) << path;
}

TEST(AssetProtocol, NoEntryPageIsAnError) {
  // The lookup finds nothing for any path, so the fallback to the entry page fails too.
  const context::EmbeddedAssetTable empty{{}, [](std::string_view) {
    return static_cast<const context::EmbeddedAsset*>(nullptr);
  }};
  EXPECT_FALSE(host::serve_asset(empty, "/"));
}

}  // namespace
