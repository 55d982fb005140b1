#pragma once
// The token store: tokens kept in the system credential store behind one
// in-memory cache. Every line it prints starts with "[TOKEN_MANAGER] " and
// none carries a token value.
// Thread: any; the cache lock is held only for one cache step, never across
// a credential-store call.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/guarded/guarded.hpp"
#include "core/result/result.hpp"
#include "runtime/clock.h"
#include "token_manager/credential_store.h"

namespace token_manager {

inline constexpr runtime::Millis REFRESH_TOKEN_TTL_MS = 3'000'000;
inline constexpr runtime::Millis ACCESS_TOKEN_TTL_MS = 30'000;

struct CachedToken {
  std::string token;
  runtime::Millis cached_at = 0;
};

using TokenCache = core::Guarded<std::unordered_map<std::string, CachedToken>>;

// "{service}:{key}", unescaped.
std::string token_cache_key(std::string_view service, std::string_view key);

// By the key text alone: "refresh" anywhere wins over "access"; neither means
// get_token does not use the cache.
std::optional<runtime::Millis> token_ttl_ms(std::string_view key);

class TokenStore {
 public:
  TokenStore(TokenCache& cache, CredentialStore& credentials, runtime::MillisClock clock = runtime::now_millis)
      : cache_(cache), credentials_(credentials), clock_(std::move(clock)) {}

  // Caches the token (whatever the key), then writes it to the credential
  // store; the cached copy stays when the write fails.
  core::Status store_token(const std::string& service, const std::string& key, const std::string& value);
  // The token, or nullopt when none could be had; fails only on a poisoned lock.
  core::Result<std::optional<std::string>> get_token(const std::string& service, const std::string& key);
  // A token that was never stored is success.
  core::Status delete_token(const std::string& service, const std::string& key);
  // Empties the cache only.
  core::Status clear_token_cache();

 private:
  TokenCache& cache_;
  CredentialStore& credentials_;
  runtime::MillisClock clock_;
};

}  // namespace token_manager
