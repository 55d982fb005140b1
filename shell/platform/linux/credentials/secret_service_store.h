#pragma once
// The credential store on Linux: the desktop's Secret Service (GNOME Keyring,
// KeePassXC...) through libsecret. One item per target in the default
// collection, found by its target alone, as the Credential Manager does.

#include "token_manager/credential_store.h"

namespace credentials {

class SecretServiceStore final : public token_manager::CredentialStore {
 public:
  std::optional<token_manager::CredentialError> write(const token_manager::CredentialEntry& entry,
                                                      std::string_view secret) override;
  std::variant<std::string, token_manager::CredentialError> read(const token_manager::CredentialEntry& entry) override;
  std::optional<token_manager::CredentialError> remove(const token_manager::CredentialEntry& entry) override;
};

}  // namespace credentials
