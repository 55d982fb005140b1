// Token store paths a real Secret Service cannot be made to take on demand:
// store failures, undecodable secrets, over-long names and poisoned locks.
#include <gtest/gtest.h>

#include "fakes.h"
#include "token_manager/token_store.h"
#include "token_test_support.h"

namespace {

using token_manager::CredentialError;
using token_tests::answers_null;
using token_tests::answers_token;

class TokenStoreFailures : public ::testing::Test {
 protected:
  std::vector<std::string> lines() { return fakes::split_lines(testing::internal::GetCapturedStdout()); }

  runtime::Millis now = 1'000'000;
  fakes::FakeCredentialStore credentials;
  token_manager::TokenCache cache;
  token_manager::TokenStore store{cache, credentials, [this] { return now; }};
};

TEST_F(TokenStoreFailures, AFailedWriteAnswersTheStoreErrorAndKeepsTheCachedCopy) {
  struct Case {
    CredentialError error;
    std::string text;
  };
  const Case cases[] = {
      {CredentialError::no_storage_access("The name org.freedesktop.secrets was not provided"),
       "Failed to store token in keyring: Couldn't access platform secure storage: "
       "The name org.freedesktop.secrets was not provided"},
      {CredentialError::platform_failure("Windows error code 1783"),
       "Failed to store token in keyring: Platform secure storage failure: Windows error code 1783"},
  };
  for (const auto& c : cases) {
    credentials.failure = c.error;
    testing::internal::CaptureStdout();
    const auto stored = store.store_token("quorvelant", "access_token", "tok-secret-1");
    const auto read = store.get_token("quorvelant", "access_token");
    const auto printed = lines();
    ASSERT_FALSE(stored.ok());
    EXPECT_EQ(stored.error(), c.text);
    EXPECT_EQ(printed.at(2), "[TOKEN_MANAGER] ERROR: " + c.text);
    EXPECT_TRUE(answers_token(read, "tok-secret-1"));
    EXPECT_EQ(credentials.reads, 0);
    EXPECT_TRUE(token_tests::no_line_carries(printed, {"tok-secret-1"}));
  }
}

TEST_F(TokenStoreFailures, ReadFailuresAnswerNullWithTheirLine) {
  struct Case {
    std::optional<CredentialError> error;
    std::string stored_bytes;
    std::string line;
  };
  const Case cases[] = {
      {std::nullopt, "\xFF\xFE", "[TOKEN_MANAGER] ERROR: Keyring retrieval error: Data is not UTF-8 encoded"},
      {CredentialError::no_storage_access("collection is locked"), "",
       "[TOKEN_MANAGER] ERROR: Keyring retrieval error: Couldn't access platform secure storage: collection is locked"},
      {CredentialError::platform_failure("Windows ERROR_INVALID_PARAMETER"), "",
       "[TOKEN_MANAGER] ERROR: Keyring retrieval error: Platform secure storage failure: "
       "Windows ERROR_INVALID_PARAMETER"},
  };
  for (const auto& c : cases) {
    credentials.items["other_key.quorvelant"] = c.stored_bytes;
    credentials.failure = c.error;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(answers_null(store.get_token("quorvelant", "other_key")));
    EXPECT_EQ(lines().back(), c.line);
  }
}

TEST_F(TokenStoreFailures, NamesOverThePlatformLimitFailWhenTheEntryIsOpened) {
  const std::string longest_key(513, 'k');
  const std::string too_long_key(514, 'k');
  const std::string entry_error = "Attribute 'user' is longer than platform limit of 513 chars";
  testing::internal::CaptureStdout();
  EXPECT_TRUE(store.store_token("quorvelant", longest_key, "v").ok());
  const auto stored = store.store_token("quorvelant", too_long_key, "v");
  const auto read = store.get_token("quorvelant", too_long_key);
  const auto deleted = store.delete_token("quorvelant", too_long_key);
  const auto printed = lines();
  EXPECT_EQ(stored.error(), "Failed to create keyring entry: " + entry_error);
  EXPECT_TRUE(answers_null(read));
  EXPECT_NE(std::find(printed.begin(), printed.end(),
                      "[TOKEN_MANAGER] ERROR: Failed to create keyring entry: " + entry_error),
            printed.end());
  EXPECT_EQ(deleted.error(), "Failed to create keyring entry for deletion: " + entry_error);
}

TEST_F(TokenStoreFailures, AFailedDeleteIsAnErrorButTheCacheEntryIsGone) {
  ASSERT_TRUE(store.store_token("quorvelant", "access_token", "tok-secret-2").ok());
  credentials.failure = CredentialError::platform_failure("Windows error code 5");
  testing::internal::CaptureStdout();
  const auto deleted = store.delete_token("quorvelant", "access_token");
  lines();
  EXPECT_EQ(deleted.error(), "Failed to delete token from keyring: Platform secure storage failure: Windows error code 5");
  auto locked = cache.lock();
  EXPECT_TRUE((*locked)->empty());
}

TEST_F(TokenStoreFailures, APoisonedCacheLockFailsAllFourCommands) {
  EXPECT_THROW(
      {
        auto locked = cache.lock();
        throw std::runtime_error("task failed while holding the cache");
      },
      std::runtime_error);
  const std::string poisoned = "poisoned lock: another task failed inside";
  testing::internal::CaptureStdout();
  EXPECT_EQ(store.store_token("quorvelant", "access_token", "v").error(), poisoned);
  EXPECT_EQ(store.get_token("quorvelant", "access_token").error(), poisoned);
  EXPECT_EQ(store.delete_token("quorvelant", "access_token").error(), poisoned);
  EXPECT_EQ(store.clear_token_cache().error(), poisoned);
  lines();
  // Nothing reached the credential store.
  EXPECT_EQ(credentials.reads + credentials.writes, 0);
}

TEST_F(TokenStoreFailures, ALockPoisonedDuringTheKeyringReadDropsTheTokenJustRead) {
  credentials.items["access_token.quorvelant"] = "tok-secret-3";
  credentials.on_read = [this] {
    try {
      auto locked = cache.lock();
      throw std::runtime_error("another task failed inside");
    } catch (const std::runtime_error&) {
    }
  };
  testing::internal::CaptureStdout();
  const auto read = store.get_token("quorvelant", "access_token");
  const auto printed = lines();
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error(), "poisoned lock: another task failed inside");
  EXPECT_EQ(printed.back(), "[TOKEN_MANAGER] Token retrieved from keyring for service: quorvelant, key: access_token");
}

TEST(TokenLifetimes, ChosenByTheKeyTextAlone) {
  using token_manager::token_ttl_ms;
  EXPECT_EQ(token_ttl_ms("access_token"), 30'000u);
  EXPECT_EQ(token_ttl_ms("refresh_token"), 3'000'000u);
  EXPECT_EQ(token_ttl_ms("refresh_access"), 3'000'000u);
  EXPECT_EQ(token_ttl_ms("access_refresh"), 3'000'000u);
  EXPECT_EQ(token_ttl_ms("Access_Token"), std::nullopt);
  EXPECT_EQ(token_ttl_ms("session"), std::nullopt);
}

}  // namespace
