#pragma once
// The system credential store behind the token cache: one entry per
// "{key}.{service}" target with the key as user name. Implemented by the
// platform layer (Secret Service through libsecret on Linux, the Credential
// Manager on Windows); tests use fakes. The limits and error texts live here
// so every platform answers the same texts.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace token_manager {

// The credential-store client's error kinds, each with its description.
struct CredentialError {
  enum class Kind { NoEntry, NoStorageAccess, PlatformFailure, BadEncoding, TooLong };
  Kind kind = Kind::PlatformFailure;
  std::string detail;      // the system's own text (access, failure) or the attribute name (too long)
  std::size_t limit = 0;   // too long only

  static CredentialError no_entry() { return {Kind::NoEntry, {}, 0}; }
  static CredentialError no_storage_access(std::string detail) { return {Kind::NoStorageAccess, std::move(detail), 0}; }
  static CredentialError platform_failure(std::string detail) { return {Kind::PlatformFailure, std::move(detail), 0}; }
  static CredentialError bad_encoding() { return {Kind::BadEncoding, {}, 0}; }
  static CredentialError too_long(std::string attribute, std::size_t limit) {
    return {Kind::TooLong, std::move(attribute), limit};
  }

  std::string describe() const;
};

struct CredentialEntry {
  std::string target;  // "{key}.{service}"
  std::string user;    // the key
};

// Platform limits, in bytes as the Credential Manager counts them.
inline constexpr std::size_t kMaxUserNameBytes = 513;
inline constexpr std::size_t kMaxTargetNameBytes = 32767;
inline constexpr std::size_t kMaxSecretBlobBytes = 2560;  // 1,280 UTF-16 code units

// The entry of (service, key), or the limit its names break.
std::variant<CredentialEntry, CredentialError> open_credential_entry(std::string_view service, std::string_view key);

class CredentialStore {
 public:
  virtual ~CredentialStore() = default;
  // Each call is a blocking call to the system; any thread.
  // Writes (or replaces) the secret; the caller has checked its size.
  virtual std::optional<CredentialError> write(const CredentialEntry& entry, std::string_view secret) = 0;
  // The stored secret's bytes as stored, or no_entry when there is none.
  virtual std::variant<std::string, CredentialError> read(const CredentialEntry& entry) = 0;
  // no_entry when there was nothing to delete.
  virtual std::optional<CredentialError> remove(const CredentialEntry& entry) = 0;
};

// The credential store of the platform this program is built for.
std::unique_ptr<CredentialStore> make_platform_credential_store();

}  // namespace token_manager
