#include <gtest/gtest.h>

#include "host/local_origin.h"
#include "host/url_pattern.h"

namespace {

TEST(UrlPattern, Matches) {
  struct Case {
    const char* pattern;
    const char* url;
    bool matches;
  };
  const Case cases[] = {
      {"https://**", "https://login.microsoftonline.com/a/b?c#d", true},
      {"https://**", "http://login.microsoftonline.com/", false},
      {"https://**", "https:", false},
      {"https://*.example.com", "https://a.b.example.com/x", true},
      {"https://*.example.com", "https://example.com/", false},
      {"https://*.example.com", "https://a.example.com:8443/", false},
      {"http://localhost:*", "http://localhost:3000/x", true},
      {"http://localhost:*", "http://localhost.evil.com:3000/", false},
      {"http://localhost:5173", "http://localhost:5173", true},
      {"http://localhost:5173/api/*", "http://localhost:5173/other", false},
      {"mailto:*", "MAILTO:a@b.c", true},
      {"mailto:*", "mailtox:a", false},
      {"tel:*", "tel:123", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(host::url_matches(c.pattern, c.url), c.matches) << c.pattern << " " << c.url;
  }
}

TEST(LocalOrigin, OnlyTheExactOriginIsLocal) {
  EXPECT_TRUE(host::is_local_page("quorvelant://localhost/index.html"));
  EXPECT_TRUE(host::is_local_page("quorvelant://localhost"));
  EXPECT_FALSE(host::is_local_page("quorvelant://localhost:80/"));
  EXPECT_FALSE(host::is_local_page("quorvelant://localhostx/"));
  EXPECT_FALSE(host::is_local_page("https://localhost/"));
  EXPECT_EQ(host::app_url("index.html"), "quorvelant://localhost/");
  EXPECT_EQ(host::app_url("/tickets"), "quorvelant://localhost/tickets");
  EXPECT_EQ(host::app_url("https://x.com/"), "https://x.com/");
}

TEST(LocalOrigin, OnlyWebSchemesNavigateInTheWebView) {
  for (const char* url : {"quorvelant://localhost/x", "https://a.b/", "HTTP://a.b/", "about:blank",
                          "data:text/plain,x", "blob:quorvelant://localhost/1"}) {
    EXPECT_TRUE(host::shows_in_web_view(url)) << url;
  }
  for (const char* url : {"tel:+1555", "mailto:a@b.c", "file:///etc/hosts", "quorvelant-app://x",
                          "javascript-ish", ""}) {
    EXPECT_FALSE(host::shows_in_web_view(url)) << url;
  }
}

}  // namespace
