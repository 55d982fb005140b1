#include <gtest/gtest.h>

#include "lib/url/whatwg_url.h"

namespace {

struct UrlCase {
  const char* input;
  const char* base;      // nullptr: parsed without a base
  const char* expected;  // nullptr: not a valid URL
};

// Cases in the manner of the URL standard's shared test data.
const UrlCase kCases[] = {
    // The program's own scheme, as deep links arrive.
    {"quorvelant-app://auth/callback?session_id=x", nullptr, "quorvelant-app://auth/callback?session_id=x"},
    {"QUORVELANT-APP://Auth/Callback?Session=X", nullptr, "quorvelant-app://Auth/Callback?Session=X"},
    {" \tquorvelant-app://auth/\ncallback\r ", nullptr, "quorvelant-app://auth/callback"},
    {"quorvelant-app://", nullptr, "quorvelant-app://"},
    {"quorvelant-app:", nullptr, "quorvelant-app:"},
    {"quorvelant-app://auth/a b?c d#e f", nullptr, "quorvelant-app://auth/a%20b?c%20d#e%20f"},
    {"quorvelant-app://auth/./x/../y", nullptr, "quorvelant-app://auth/y"},
    {"quorvelant-app://auth/\xC3\xBCml?\xC3\xBC#\xC3\xBC", nullptr,
     "quorvelant-app://auth/%C3%BCml?%C3%BC#%C3%BC"},
    {"quorvelant-app://AUTH%41/", nullptr, "quorvelant-app://AUTH%41/"},
    {"quorvelant-app://user:pa ss@host/", nullptr, "quorvelant-app://user:pa%20ss@host/"},
    {"quorvelant-app://h:8080/p", nullptr, "quorvelant-app://h:8080/p"},
    {"quorvelant-app://h:99999/", nullptr, nullptr},
    {"quorvelant-app://au th/", nullptr, nullptr},
    {"quorvelant-app://a<b/", nullptr, nullptr},
    {"sc://\xC3\xB1.test/", nullptr, "sc://%C3%B1.test/"},
    {"sc://h/?a'b", nullptr, "sc://h/?a'b"},
    {"non-spec:/.//p", nullptr, "non-spec:/.//p"},
    {"a:\t foo.com", nullptr, "a: foo.com"},
    {"mailto:someone@example.com", nullptr, "mailto:someone@example.com"},
    {"data:text/plain,a b", nullptr, "data:text/plain,a b"},
    {"1abc://x", nullptr, nullptr},
    {"/relative", nullptr, nullptr},
    {"", nullptr, nullptr},
    {"quorvelant-app://auth/\xFF", nullptr, nullptr},
    // Special schemes: default ports, backslashes, case, percent-encoding.
    {"http://EXAMPLE.com:80/a/../b?x y#z", nullptr, "http://example.com/b?x%20y#z"},
    {"HTTPS://example.com:443", nullptr, "https://example.com/"},
    {"http://example.com\\foo\\bar", nullptr, "http://example.com/foo/bar"},
    {"http://example.com/%2e%2E/a", nullptr, "http://example.com/a"},
    {"http://h/?a'b", nullptr, "http://h/?a%27b"},
    {"http://a%2Eb/", nullptr, "http://a.b/"},
    {"http://%zz/", nullptr, nullptr},
    {"http://ex ample.com/", nullptr, nullptr},
    {"http://", nullptr, nullptr},
    {"http://user@/", nullptr, nullptr},
    {"http://m\xC3\xBCnchen.de/", nullptr, "http://xn--mnchen-3ya.de/"},
    // IPv4 and IPv6 hosts.
    {"http://0x7f.1/", nullptr, "http://127.0.0.1/"},
    {"http://2130706433/", nullptr, "http://127.0.0.1/"},
    {"http://192.168.0.257/", nullptr, nullptr},
    {"http://1.2.3.4.5/", nullptr, nullptr},
    {"http://[::1]:8080/", nullptr, "http://[::1]:8080/"},
    {"http://[0:0:0:0:0:0:0:1]/", nullptr, "http://[::1]/"},
    {"http://[1:0:0:2::3:0]/", nullptr, "http://[1::2:0:0:3:0]/"},
    {"http://[::127.0.0.1]/", nullptr, "http://[::7f00:1]/"},
    {"http://[1::2::3]/", nullptr, nullptr},
    {"http://[::1/", nullptr, nullptr},
    // File URLs.
    {"file:///C:/Users/x", nullptr, "file:///C:/Users/x"},
    {"file://localhost/etc/hosts", nullptr, "file:///etc/hosts"},
    {"file:c:\\foo\\bar", nullptr, "file:///c:/foo/bar"},
    {"/", "file:///C:/a/b", "file:///C:/"},
    // Relative to a base.
    {"../baz?q", "http://example.org/foo/bar", "http://example.org/baz?q"},
    {"//other.org/x", "http://example.org/foo/bar", "http://other.org/x"},
    {"#frag", "http://example.org/foo/bar", "http://example.org/foo/bar#frag"},
    {"?q", "http://example.org/foo/bar", "http://example.org/foo/bar?q"},
    {"#f", "mailto:x@y", "mailto:x@y#f"},
    {"z", "mailto:x@y", nullptr},
};

TEST(WhatwgUrl, ParsesAndSerialisesLikeBrowsers) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string("input: ") + c.input);
    std::optional<url::Url> base;
    if (c.base) {
      base = url::parse(c.base);
      ASSERT_TRUE(base.has_value());
    }
    const auto parsed = url::parse(c.input, base ? &*base : nullptr);
    if (!c.expected) {
      EXPECT_FALSE(parsed.has_value()) << parsed->serialize();
      continue;
    }
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->serialize(), c.expected);
    // A serialised URL parses back to itself.
    const auto again = url::parse(parsed->serialize());
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->serialize(), c.expected);
  }
}

TEST(WhatwgUrl, ExposesTheParts) {
  const auto parsed = url::parse("quorvelant-app://user:pw@auth:81/callback/x?session_id=1#top");
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->scheme, "quorvelant-app");
  EXPECT_EQ(parsed->username, "user");
  EXPECT_EQ(parsed->password, "pw");
  EXPECT_EQ(parsed->host, "auth");
  EXPECT_EQ(parsed->port, 81);
  EXPECT_EQ(parsed->path, (std::vector<std::string>{"callback", "x"}));
  EXPECT_EQ(parsed->query, "session_id=1");
  EXPECT_EQ(parsed->fragment, "top");
  EXPECT_FALSE(parsed->is_special());
}

}  // namespace
