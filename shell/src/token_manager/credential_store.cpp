/*
 * Builds the names of a credential entry, checks them against the platform limits, and words the
 * errors.
 */
#include "token_manager/credential_store.h"

namespace token_manager {

std::string CredentialError::describe() const {
  switch (kind) {
    case Kind::NoEntry: return "No matching entry found in secure storage";
    case Kind::NoStorageAccess: return "Couldn't access platform secure storage: " + detail;
    case Kind::PlatformFailure: return "Platform secure storage failure: " + detail;
    case Kind::BadEncoding: return "Data is not UTF-8 encoded";
    case Kind::TooLong:
      return "Attribute '" + detail + "' is longer than platform limit of " + std::to_string(limit) + " chars";
  }
  return "Platform secure storage failure: unknown error";
}

// For service "app" and key "access" the target is "access.app" and the user "access". The user is
// checked first, so a key of 514 bytes is reported as "user"; exactly 513 passes.
std::variant<CredentialEntry, CredentialError> open_credential_entry(std::string_view service, std::string_view key) {
  CredentialEntry entry{std::string(key) + "." + std::string(service), std::string(key)};
  if (entry.user.size() > kMaxUserNameBytes) return CredentialError::too_long("user", kMaxUserNameBytes);
  if (entry.target.size() > kMaxTargetNameBytes) return CredentialError::too_long("target", kMaxTargetNameBytes);
  return entry;
}

}  // namespace token_manager
