#include <gtest/gtest.h>

#include "updater/relay_request.h"
#include "updater/service_response_cache.h"

namespace {

constexpr const char* kKey = "BUILT-IN-KEY";

TEST(PrepareRequest, WritesCompactSortedTextWithTheBuiltInKey) {
  struct Case {
    const char* request;
    const char* sent;
  };
  const Case cases[] = {
      {R"({"request_type":{"GetUpdateStatus":null}})", R"({"request_type":{"GetUpdateStatus":null}})"},
      {" {\n \"request_type\" : { \"GetUpdateStatus\" : null } }\n", R"({"request_type":{"GetUpdateStatus":null}})"},
      // The caller's key is replaced; members come out in byte order.
      {R"({"request_type":{"CheckForUpdate":{"pub_key":"mine","endpoints":["https://u/x"],"current_version":"0.3.17"}}})",
       R"({"request_type":{"CheckForUpdate":{"current_version":"0.3.17","endpoints":["https://u/x"],"pub_key":"BUILT-IN-KEY"}}})"},
      {R"({"request_type":{"CheckForUpdate":{"endpoints":[],"current_version":"1.0.0"}}})",
       R"({"request_type":{"CheckForUpdate":{"current_version":"1.0.0","endpoints":[],"pub_key":"BUILT-IN-KEY"}}})"},
      // Only an object-valued CheckForUpdate gets a key.
      {R"({"request_type":{"CheckForUpdate":null}})", R"({"request_type":{"CheckForUpdate":null}})"},
      {R"({"request_type":"CheckForUpdate"})", R"({"request_type":"CheckForUpdate"})"},
      {R"({"request_type":{"DownloadAndInstall":{"version":"1","url":"u","signature":null}}})",
       R"({"request_type":{"DownloadAndInstall":{"signature":null,"url":"u","version":"1"}}})"},
      // Byte order of keys, non-ASCII as UTF-8, control characters escaped.
      {"{\"b\":1,\"B\":2,\"\xC3\xA9\":\"\xC3\xA9\\u0001/\",\"a\":[{\"z\":0,\"y\":1}]}",
       "{\"B\":2,\"a\":[{\"y\":1,\"z\":0}],\"b\":1,\"\xC3\xA9\":\"\xC3\xA9\\u0001/\"}"},
  };
  for (const auto& c : cases) {
    const auto prepared = updater::prepare_request(c.request, kKey);
    ASSERT_TRUE(prepared.ok()) << c.request;
    EXPECT_EQ(prepared.value(), c.sent) << c.request;
  }
}

TEST(PrepareRequest, RefusesTextThatIsNotJson) {
  for (const char* request : {"", "not json", R"({"request_type":)", "{} {}"}) {
    const auto prepared = updater::prepare_request(request, kKey);
    ASSERT_FALSE(prepared.ok()) << request;
    EXPECT_TRUE(prepared.error().starts_with("Failed to parse request JSON: ")) << prepared.error();
  }
}

TEST(ServiceResponseCache, AnswersTheSameTextWithinTheTimeToLive) {
  updater::ServiceResponseCache cache;
  EXPECT_FALSE(cache.lookup(R"({"request_type":"GetUpdateStatus"})", 0, 2000)) << "the start state matches no request";
  cache.store("req", "reply", 10'000);
  struct Case {
    const char* request;
    runtime::Millis now;
    bool hit;
  };
  const Case cases[] = {
      {"req", 10'000, true},  {"req", 11'999, true},  {"req", 12'000, false},
      {"req ", 10'500, false}, {"Req", 10'500, false},
      {"req", 9'999, false},  // clock set back: wrapping gives a huge age
  };
  for (const auto& c : cases) {
    const auto hit = cache.lookup(c.request, c.now, 2000);
    EXPECT_EQ(hit.has_value(), c.hit) << c.request << " at " << c.now;
    if (hit) {
      EXPECT_EQ(hit->reply, "reply");
      EXPECT_EQ(hit->age, c.now - 10'000);
    }
  }
  cache.store("other", "second", 20'000);
  EXPECT_FALSE(cache.lookup("req", 20'001, 2000)) << "one entry: the newer request replaced it";
}

}  // namespace
