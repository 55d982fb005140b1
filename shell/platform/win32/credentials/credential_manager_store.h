#pragma once
// The credential store on Windows: the Credential Manager. One generic credential per
// target "{key}.{service}", user name the key, persisted for the enterprise (roaming),
// secret as UTF-16 little-endian without terminator. Tokens stored by earlier
// installations use this layout, so it never changes.

#include "token_manager/credential_store.h"

namespace credentials {

// Names the writing client in every entry's Comment; never read back.
inline constexpr const wchar_t* kCredentialComment = L"quorvelant credential store 1";
inline constexpr std::size_t kMaxCommentBytes = 256;

class CredentialManagerStore final : public token_manager::CredentialStore {
 public:
  std::optional<token_manager::CredentialError> write(const token_manager::CredentialEntry& entry,
                                                      std::string_view secret) override;
  std::variant<std::string, token_manager::CredentialError> read(const token_manager::CredentialEntry& entry) override;
  std::optional<token_manager::CredentialError> remove(const token_manager::CredentialEntry& entry) override;
};

// UTF-16 code units back to UTF-8; empty for an odd byte count or an unpaired surrogate.
std::optional<std::string> decode_utf16le_blob(const unsigned char* blob, std::size_t size);

}  // namespace credentials
