/*
 * Keeps credentials in the desktop keyring through libsecret's blocking calls. Each operation
 * passes the shared schema and its attributes, takes over the GError, and turns it into a
 * CredentialError through classify. Without an error, an empty lookup or a clear that removed
 * nothing becomes no_entry. A call can wait on the service, or on a user who is asked to unlock
 * the keyring.
 */
#include "secret_service_store.h"

#include <memory>

#include <libsecret/secret.h>

#include "core/gobject/gobject_ptr.hpp"

namespace credentials {
namespace {

using token_manager::CredentialEntry;
using token_manager::CredentialError;

using ErrorPtr = gobject::ErrorPtr;
using ValuePtr = gobject::Ptr<SecretValue, secret_value_unref>;

const SecretSchema& credential_schema() {
  static const SecretSchema schema = [] {
    // The zeroed slots matter: libsecret reads attributes up to the first null name, here the one
    // after user. The schema is static, so one copy serves every call.
    SecretSchema s{};
    s.name = "com.jexa.quorvelant.Credential";
    s.flags = SECRET_SCHEMA_NONE;
    s.attributes[0] = {"target", SECRET_SCHEMA_ATTRIBUTE_STRING};
    s.attributes[1] = {"user", SECRET_SCHEMA_ATTRIBUTE_STRING};
    return s;
  }();
  return schema;
}

// A service that is missing, unreachable or locked is "no access"; the rest
// are failures of the store itself.
CredentialError classify(const GError& error) {
  // A std::string cannot be built from a null message. A D-Bus error gives no_storage_access,
  // while a SECRET_ERROR other than the locked one gives platform_failure.
  const std::string text = error.message ? error.message : "unknown error";
  if (error.domain == G_DBUS_ERROR || error.domain == G_IO_ERROR ||
      (error.domain == SECRET_ERROR && error.code == SECRET_ERROR_IS_LOCKED)) {
    return CredentialError::no_storage_access(text);
  }
  return CredentialError::platform_failure(text);
}

}  // namespace

std::optional<CredentialError> SecretServiceStore::write(const CredentialEntry& entry, std::string_view secret) {
  // The length is passed explicitly, so a secret with zero bytes inside is stored whole.
  ValuePtr value(secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain"));
  GError* raw_error = nullptr;
  const std::string label = "Jexa Helpdesk: " + entry.target;
  secret_password_store_binary_sync(&credential_schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.get(),
                                    nullptr, &raw_error, "target", entry.target.c_str(), "user",
                                    entry.user.c_str(), nullptr);
  ErrorPtr error(raw_error);
  if (error) return classify(*error);
  return std::nullopt;
}

std::variant<std::string, CredentialError> SecretServiceStore::read(const CredentialEntry& entry) {
  GError* raw_error = nullptr;
  ValuePtr value(secret_password_lookup_binary_sync(&credential_schema(), nullptr, &raw_error, "target",
                                                    entry.target.c_str(), nullptr));
  ErrorPtr error(raw_error);
  if (error) return classify(*error);
  if (!value) return CredentialError::no_entry();
  gsize length = 0;
  // The data belongs to value, so it is copied before value is released.
  const gchar* data = secret_value_get(value.get(), &length);
  return std::string(data, length);
}

std::optional<CredentialError> SecretServiceStore::remove(const CredentialEntry& entry) {
  GError* raw_error = nullptr;
  const gboolean removed = secret_password_clear_sync(&credential_schema(), nullptr, &raw_error, "target",
                                                      entry.target.c_str(), nullptr);
  ErrorPtr error(raw_error);
  if (error) return classify(*error);
  // False without an error means that nothing matched the target.
  if (!removed) return CredentialError::no_entry();
  return std::nullopt;
}

}  // namespace credentials

namespace token_manager {

std::unique_ptr<CredentialStore> make_platform_credential_store() {
  return std::make_unique<credentials::SecretServiceStore>();
}

}  // namespace token_manager
