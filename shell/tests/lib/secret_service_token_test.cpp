// The token store over the real Secret Service (run by with-secret-service.sh
// inside a private D-Bus session with an unlocked GNOME Keyring).
#include <gtest/gtest.h>

#include "fakes.h"
#include "secret_service_store.h"
#include "token_manager/token_store.h"
#include "token_test_support.h"

namespace {

using token_tests::answers_null;
using token_tests::answers_token;

std::string repeat(const std::string& unit, std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) out += unit;
  return out;
}

// Runs the token store over the real keyring, with a clock that moves only when a test sets now.
// Output is captured from SetUp on. Keyring entries outlive restart() and the fixture, so tests
// delete what they managed to store before they end.
class SecretServiceTokens : public ::testing::Test {
 protected:
  void SetUp() override { testing::internal::CaptureStdout(); }
  void TearDown() override {
    // lines() may already have ended the capture, and it can be ended only once.
    if (capturing_) testing::internal::GetCapturedStdout();
  }
  // Call once, after the last action whose output matters; later output is no longer captured.
  std::vector<std::string> lines() {
    capturing_ = false;
    return fakes::split_lines(testing::internal::GetCapturedStdout());
  }
  // A fresh store and empty cache over the same keyring, like a restart.
  void restart() { cache_ = std::make_unique<token_manager::TokenCache>(); store_ = make_store(); }
  // Fetch the store anew after restart(), which destroys the previous object.
  token_manager::TokenStore& store() { return *store_; }

  runtime::Millis now = 5'000'000;
  credentials::SecretServiceStore keyring;

 private:
  std::unique_ptr<token_manager::TokenStore> make_store() {
    // The clock reads now at each call, so a test ages cached tokens by assigning to it.
    return std::make_unique<token_manager::TokenStore>(*cache_, keyring, [this] { return now; });
  }
  bool capturing_ = true;
  // Must come before store_, because make_store() dereferences cache_ while the members are being
  // initialised.
  std::unique_ptr<token_manager::TokenCache> cache_ = std::make_unique<token_manager::TokenCache>();
  std::unique_ptr<token_manager::TokenStore> store_ = make_store();
};

TEST_F(SecretServiceTokens, StoreGetDeleteRoundTripWithItsLines) {
  const std::string token = "eyJhbGciOi.round-trip.secret";
  EXPECT_TRUE(store().store_token("quorvelant", "access_token", token).ok());
  // Drops the cache, so the next read can only be answered by the keyring.
  restart();
  EXPECT_TRUE(answers_token(store().get_token("quorvelant", "access_token"), token));
  EXPECT_TRUE(store().delete_token("quorvelant", "access_token").ok());
  // Deleting an absent token succeeds too; only the printed line tells the two cases apart.
  EXPECT_TRUE(store().delete_token("quorvelant", "access_token").ok());
  EXPECT_TRUE(answers_null(store().get_token("quorvelant", "access_token")));
  const auto printed = lines();
  EXPECT_EQ(printed, (std::vector<std::string>{
      "[TOKEN_MANAGER] store_token called - service: quorvelant, key: access_token",
      "[TOKEN_MANAGER] Token cached successfully for quorvelant:access_token",
      "[TOKEN_MANAGER] Token stored in keyring for service: quorvelant, key: access_token",
      "[TOKEN_MANAGER] get_token called - service: quorvelant, key: access_token",
      "[TOKEN_MANAGER] No cached token for quorvelant:access_token, will fetch from keyring",
      "[TOKEN_MANAGER] Token retrieved from keyring for service: quorvelant, key: access_token",
      "[TOKEN_MANAGER] delete_token called - service: quorvelant, key: access_token",
      "[TOKEN_MANAGER] Token removed from cache for quorvelant:access_token",
      "[TOKEN_MANAGER] Token deleted from keyring for service: quorvelant, key: access_token",
      "[TOKEN_MANAGER] delete_token called - service: quorvelant, key: access_token",
      "[TOKEN_MANAGER] Token removed from cache for quorvelant:access_token",
      "[TOKEN_MANAGER] Token was not in keyring (already deleted): service: quorvelant, key: access_token",
      "[TOKEN_MANAGER] get_token called - service: quorvelant, key: access_token",
      "[TOKEN_MANAGER] No cached token for quorvelant:access_token, will fetch from keyring",
      "[TOKEN_MANAGER] No token found in keyring for service: quorvelant, key: access_token",
  }));
  EXPECT_TRUE(token_tests::no_line_carries(printed, {token}));
}

TEST_F(SecretServiceTokens, CacheHitsUntilTheLifetimeThenReadsTheKeyringAgain) {
  struct Case {
    std::string key;
    runtime::Millis lifetime;
  };
  // A key with both words, refresh_access, gets the refresh lifetime: refresh outranks access.
  const Case cases[] = {{"access_token", 30'000}, {"refresh_token", 3'000'000}, {"refresh_access", 3'000'000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    restart();
    const std::string token = "tok-" + c.key;
    ASSERT_TRUE(store().store_token("quorvelant", c.key, token).ok());  // cached at `now`
    const auto stored_at = now;
    // For access_token, stored at 5,000,000: at 5,029,999 the age is 29,999 and the cache answers;
    // at 5,030,000 the age equals the lifetime, which counts as expired, so the keyring is read
    // and the entry is cached anew; at 5,030,001 its age is 1, a hit; at 4,999,999 the age would
    // be negative, an expiry.
    now = stored_at + c.lifetime - 1;
    EXPECT_TRUE(answers_token(store().get_token("quorvelant", c.key), token));
    now = stored_at + c.lifetime;
    EXPECT_TRUE(answers_token(store().get_token("quorvelant", c.key), token));
    now = stored_at + c.lifetime + 1;  // refilled at the previous read
    EXPECT_TRUE(answers_token(store().get_token("quorvelant", c.key), token));
    now = stored_at - 1;  // the clock went back: counts as expired
    EXPECT_TRUE(answers_token(store().get_token("quorvelant", c.key), token));
    EXPECT_TRUE(store().delete_token("quorvelant", c.key).ok());
    now = stored_at;
  }
  const auto printed = lines();
  const auto count = [&](const std::string& line) { return std::count(printed.begin(), printed.end(), line); };
  for (const auto& c : cases) {
    // The right token comes back on each path, so only the line counts show which reads used the
    // cache: two hits and two expiries per key.
    EXPECT_EQ(count("[TOKEN_MANAGER] Returning cached token for quorvelant:" + c.key), 2) << c.key;
    EXPECT_EQ(count("[TOKEN_MANAGER] Cache expired for quorvelant:" + c.key + ", will fetch from keyring"), 2) << c.key;
  }
  EXPECT_TRUE(token_tests::no_line_carries(printed, {"tok-access_token", "tok-refresh_token", "tok-refresh_access"}));
}

TEST_F(SecretServiceTokens, AKeyWithNeitherWordAlwaysReadsTheKeyringButIsStillCachedOnStore) {
  ASSERT_TRUE(store().store_token("quorvelant", "device_id", "dev-123").ok());
  EXPECT_TRUE(answers_token(store().get_token("quorvelant", "device_id"), "dev-123"));
  // The first clear reports one entry, so the value had been cached although reads of this key
  // pass the cache by; the second finds nothing.
  EXPECT_TRUE(store().clear_token_cache().ok());
  EXPECT_TRUE(store().clear_token_cache().ok());
  EXPECT_TRUE(answers_token(store().get_token("quorvelant", "device_id"), "dev-123"));
  EXPECT_TRUE(store().delete_token("quorvelant", "device_id").ok());
  const auto printed = lines();
  EXPECT_EQ(std::count(printed.begin(), printed.end(),
                       "[TOKEN_MANAGER] Token retrieved from keyring for service: quorvelant, key: device_id"),
            2);
  // Even the miss line, "No cached token for ...", contains "cached token", so its absence shows
  // that the cache was not consulted at all.
  for (const auto& line : printed) {
    EXPECT_EQ(line.find("cached token"), std::string::npos) << line;
    EXPECT_EQ(line.find("Cache expired"), std::string::npos) << line;
  }
  EXPECT_NE(std::find(printed.begin(), printed.end(), "[TOKEN_MANAGER] Token cache cleared - removed 1 entries"),
            printed.end());
  EXPECT_NE(std::find(printed.begin(), printed.end(), "[TOKEN_MANAGER] Token cache cleared - removed 0 entries"),
            printed.end());
}

TEST_F(SecretServiceTokens, TokensUpTo1280Utf16UnitsAreStoredIncludingSurrogatePairs) {
  // The limit counts UTF-16 units, not characters or UTF-8 bytes: each "a" is one unit and each
  // emoji below is two, so 640 of them make 1280 as well, in 2560 bytes of UTF-8.
  const std::string longest_bmp = repeat("a", 1280);
  const std::string longest_pairs = repeat("\xF0\x9F\x98\x80", 640);  // 640 surrogate pairs
  const std::string mixed = "tok-\xF0\x9D\x84\x9E-\xE2\x82\xAC-\xF0\x9F\x94\x91";
  for (const auto& token : {longest_bmp, longest_pairs, mixed}) {
    restart();
    ASSERT_TRUE(store().store_token("quorvelant", "access_token", token).ok());
    // Without this second restart the cache would answer and the keyring's copy would go untested.
    restart();
    EXPECT_TRUE(answers_token(store().get_token("quorvelant", "access_token"), token));
  }
  const auto printed = lines();
  EXPECT_TRUE(token_tests::no_line_carries(printed, {mixed}));
  (void)store().delete_token("quorvelant", "access_token");
}

TEST_F(SecretServiceTokens, ATokenOver1280Utf16UnitsFailsButStaysCached) {
  // The 2560 in the message is the size in bytes: 1280 units of two bytes. Both tokens below come
  // to 1281 units, or 2562 bytes.
  const std::string limit_error =
      "Failed to store token in keyring: Attribute 'password encoded as UTF-16' is longer than platform limit of "
      "2560 chars";
  for (const auto& token : {repeat("b", 1281), repeat("\xF0\x9F\x98\x80", 640) + "c"}) {
    restart();
    const auto stored = store().store_token("quorvelant", "access_token", token);
    ASSERT_FALSE(stored.ok());
    EXPECT_EQ(stored.error(), limit_error);
    // One millisecond short of the 30,000 access lifetime, so the cached copy still answers though
    // the store call failed.
    now += 29'999;
    EXPECT_TRUE(answers_token(store().get_token("quorvelant", "access_token"), token));
    restart();  // it never reached the keyring
    // Holds only while no access_token entry is left over from another test.
    EXPECT_TRUE(answers_null(store().get_token("quorvelant", "access_token")));
  }
  const auto printed = lines();
  EXPECT_NE(std::find(printed.begin(), printed.end(), "[TOKEN_MANAGER] ERROR: " + limit_error), printed.end());
}

TEST_F(SecretServiceTokens, ServiceAndKeyWithColonsShareOneCacheKey) {
  ASSERT_TRUE(store().store_token("a:b", "c_access", "first-pair").ok());
  // ("a", "b:c_access") is another keyring entry but the same cache key.
  EXPECT_TRUE(answers_token(store().get_token("a", "b:c_access"), "first-pair"));
  restart();
  // With the cache empty, the two pairs are looked up separately in the keyring and only the
  // stored one is found.
  EXPECT_TRUE(answers_null(store().get_token("a", "b:c_access")));
  EXPECT_TRUE(answers_token(store().get_token("a:b", "c_access"), "first-pair"));
  (void)store().delete_token("a:b", "c_access");
  lines();
}

}  // namespace

namespace {

// Run by with-secret-service.sh --locked: the store cannot be used.
TEST(LockedSecretService, StoringFailsCleanlyAndTheTokenStaysCached) {
  credentials::SecretServiceStore keyring;
  token_manager::TokenCache cache;
  // The clock stands still, so the cached token has age 0 and cannot expire before the read.
  token_manager::TokenStore store(cache, keyring, [] { return runtime::Millis{1'000}; });
  testing::internal::CaptureStdout();
  const auto stored = store.store_token("quorvelant", "access_token", "locked-out-token");
  const auto read = store.get_token("quorvelant", "access_token");
  // The capture ends before the first ASSERT, whose early return would otherwise leave it running.
  const auto printed = fakes::split_lines(testing::internal::GetCapturedStdout());
  ASSERT_FALSE(stored.ok());
  EXPECT_TRUE(stored.error().starts_with("Failed to store token in keyring: Couldn't access platform secure storage: "))
      << stored.error();
  EXPECT_TRUE(token_tests::answers_token(read, "locked-out-token"));
  EXPECT_TRUE(token_tests::no_line_carries(printed, {"locked-out-token"}));
}

}  // namespace
