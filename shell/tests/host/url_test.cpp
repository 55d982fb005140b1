#include <gtest/gtest.h>

#include "host/url.h"

namespace {

// Deep links of the program's own scheme, as the payload of an opened link carries them.
TEST(Url, NormalisesDeepLinksAsABrowsersParserWritesThem) {
  const std::pair<const char*, const char*> cases[] = {
      {"quorvelant-app://auth/callback?session_id=x", "quorvelant-app://auth/callback?session_id=x"},
      {"QUORVELANT-APP://Auth/Callback?Session=X", "quorvelant-app://Auth/Callback?Session=X"},
      {"quorvelant-app://", "quorvelant-app://"},
      {"quorvelant-app:", "quorvelant-app:"},
      {"quorvelant-app://a", "quorvelant-app://a"},
      {"quorvelant-app://auth/a b?c d#e f", "quorvelant-app://auth/a%20b?c%20d#e%20f"},
      {"quorvelant-app://auth/./x/../y", "quorvelant-app://auth/y"},
      {"quorvelant-app://auth/\xC3\xBCml?\xC3\xBC#\xC3\xBC", "quorvelant-app://auth/%C3%BCml?%C3%BC#%C3%BC"},
      {"quorvelant-app://user:pa ss@host/", "quorvelant-app://user:pa%20ss@host/"},
      {"quorvelant-app://h:8080/p", "quorvelant-app://h:8080/p"},
      {"quorvelant-app://auth/callback?q=\"<>`", "quorvelant-app://auth/callback?q=%22%3C%3E%60"},
      {"quorvelant-app://h:99999/", nullptr},
      {"quorvelant-app://auth/\xFF", nullptr},
      {"quorvelant-app://auth/callback?x=%zz", nullptr},
      {"/relative", nullptr},
      {"", nullptr},
  };
  for (const auto& [text, normalised] : cases) {
    const auto got = url::normalise(text);
    if (normalised == nullptr) {
      EXPECT_FALSE(got) << text << " gave " << *got;
    } else {
      EXPECT_EQ(got.value_or("(none)"), normalised) << text;
      EXPECT_EQ(url::normalise(*got).value_or("(none)"), normalised) << "again: " << text;
    }
  }
}

}  // namespace
