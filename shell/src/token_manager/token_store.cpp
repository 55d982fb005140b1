/*
 * Moves tokens between the shared cache and the credential store. Storing and deleting change the
 * cache first and the credential store second; reading tries the cache, falls back to the
 * credential store and caches what it got there, both cache steps only for keys with a lifetime.
 * The cache lock is taken in short blocks that end before the blocking store call, so get_token
 * may take it twice.
 */
#include "token_manager/token_store.h"

#include "core/utf8/utf8.hpp"
#include "runtime/stdout_lines.h"

namespace token_manager {
namespace {

void log(const std::string& line, runtime::Level level = runtime::Level::Info) {
  runtime::print_line("[TOKEN_MANAGER] " + line, level);
}

// Logs and returns the same text, so the caller's error can be matched to a log line.
core::Status fail_logged(const std::string& text) {
  log("ERROR: " + text, runtime::Level::Error);
  return core::fail(text);
}

std::string for_service(const std::string& service, const std::string& key) {
  return "service: " + service + ", key: " + key;
}

// Counts two bytes per UTF-16 unit: 1,280 units make 2,560 bytes and pass, 1,281 make 2,562 and
// fail.
std::optional<CredentialError> check_secret_size(std::string_view secret) {
  if (utf8::utf16_length(secret) * 2 > kMaxSecretBlobBytes) {
    return CredentialError::too_long("password encoded as UTF-16", kMaxSecretBlobBytes);
  }
  return std::nullopt;
}

}  // namespace

std::string token_cache_key(std::string_view service, std::string_view key) {
  return std::string(service) + ":" + std::string(key);
}

std::optional<runtime::Millis> token_ttl_ms(std::string_view key) {
  if (key.find("refresh") != std::string_view::npos) return REFRESH_TOKEN_TTL_MS;
  if (key.find("access") != std::string_view::npos) return ACCESS_TOKEN_TTL_MS;
  return std::nullopt;
}

core::Status TokenStore::store_token(const std::string& service, const std::string& key,
                                     const std::string& value) {
  log("store_token called - " + for_service(service, key));
  const std::string cache_key = token_cache_key(service, key);
  {
    auto cache = cache_.lock();
    if (!cache) return core::fail(core::kPoisonedLockText);
    (**cache)[cache_key] = CachedToken{value, clock_()};
    log("Token cached successfully for " + cache_key);
  }
  auto entry = open_credential_entry(service, key);
  if (auto* error = std::get_if<CredentialError>(&entry)) {
    return fail_logged("Failed to create keyring entry: " + error->describe());
  }
  // The write is reached only when the size check found nothing; either failure ends in the same
  // message below.
  auto error = check_secret_size(value);
  if (!error) error = credentials_.write(std::get<CredentialEntry>(entry), value);
  if (error) return fail_logged("Failed to store token in keyring: " + error->describe());
  log("Token stored in keyring for " + for_service(service, key));
  return core::Done{};
}

core::Result<std::optional<std::string>> TokenStore::get_token(const std::string& service,
                                                               const std::string& key) {
  log("get_token called - " + for_service(service, key));
  const std::string cache_key = token_cache_key(service, key);
  const auto ttl = token_ttl_ms(key);
  // Keys without a lifetime skip the cache and are read from the credential store each time. An
  // access token cached at 100,000 is served up to 129,999; at 130,000 its age equals the 30,000
  // lifetime and the keyring is read.
  if (ttl) {
    auto cache = cache_.lock();
    if (!cache) return core::fail(core::kPoisonedLockText);
    const auto found = (*cache)->find(cache_key);
    if (found == (*cache)->end()) {
      log("No cached token for " + cache_key + ", will fetch from keyring");
    } else if (clock_() - found->second.cached_at < *ttl) {  // wraps when the clock went back
      log("Returning cached token for " + cache_key);
      return found->second.token;
    } else {
      log("Cache expired for " + cache_key + ", will fetch from keyring");
    }
  }
  auto entry = open_credential_entry(service, key);
  if (auto* error = std::get_if<CredentialError>(&entry)) {
    log("ERROR: Failed to create keyring entry: " + error->describe(), runtime::Level::Error);
    return std::nullopt;
  }
  auto read = credentials_.read(std::get<CredentialEntry>(entry));
  // Undecodable bytes are turned into an error in `read` itself, so they take the same path as a
  // failed read. The assignment ends the string that `bytes` points to.
  if (auto* bytes = std::get_if<std::string>(&read); bytes && !utf8::is_valid(*bytes)) {
    read = CredentialError::bad_encoding();
  }
  if (auto* error = std::get_if<CredentialError>(&read)) {
    if (error->kind == CredentialError::Kind::NoEntry) log("No token found in keyring for " + for_service(service, key));
    else log("ERROR: Keyring retrieval error: " + error->describe(), runtime::Level::Error);
    return std::nullopt;
  }
  std::string token = std::move(std::get<std::string>(read));
  log("Token retrieved from keyring for " + for_service(service, key));
  // The clock is read again here, so time spent in the credential store does not count against the
  // lifetime. A lock poisoned meanwhile makes the call fail although a token was read.
  if (ttl) {
    auto cache = cache_.lock();
    if (!cache) return core::fail(core::kPoisonedLockText);
    (**cache)[cache_key] = CachedToken{token, clock_()};
  }
  return token;
}

core::Status TokenStore::delete_token(const std::string& service, const std::string& key) {
  log("delete_token called - " + for_service(service, key));
  const std::string cache_key = token_cache_key(service, key);
  {
    // Dropped from the cache first, so when the keyring step fails the next get_token asks the
    // keyring and not an old copy.
    auto cache = cache_.lock();
    if (!cache) return core::fail(core::kPoisonedLockText);
    (*cache)->erase(cache_key);
    log("Token removed from cache for " + cache_key);
  }
  auto entry = open_credential_entry(service, key);
  if (auto* error = std::get_if<CredentialError>(&entry)) {
    return fail_logged("Failed to create keyring entry for deletion: " + error->describe());
  }
  // An empty result means the removal worked; NoEntry counts as done too, so deleting twice
  // succeeds.
  if (auto error = credentials_.remove(std::get<CredentialEntry>(entry))) {
    if (error->kind != CredentialError::Kind::NoEntry) {
      return fail_logged("Failed to delete token from keyring: " + error->describe());
    }
    log("Token was not in keyring (already deleted): " + for_service(service, key));
    return core::Done{};
  }
  log("Token deleted from keyring for " + for_service(service, key));
  return core::Done{};
}

core::Status TokenStore::clear_token_cache() {
  log("clear_token_cache called");
  auto cache = cache_.lock();
  if (!cache) return core::fail(core::kPoisonedLockText);
  // Taken before clear(), which would leave 0 to report.
  const auto count = (*cache)->size();
  (*cache)->clear();
  log("Token cache cleared - removed " + std::to_string(count) + " entries");
  return core::Done{};
}

}  // namespace token_manager
