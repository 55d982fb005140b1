/*
 * Stores, reads and deletes secrets as generic credentials in the Windows Credential Manager,
 * keyed by the entry's target. Secrets cross the boundary as UTF-8 text and are kept as UTF-16
 * little-endian bytes, so write encodes and read decodes the same layout. Failed Windows calls
 * pass through from_last_error, which separates a missing entry and an unavailable store from
 * other failures. For write and remove, an empty optional means success.
 */
#include "credential_manager_store.h"

#include <windows.h>
#include <wincred.h>

#include <memory>
#include <vector>

#include "core/wide_text/wide_text.hpp"

namespace credentials {
namespace {

using token_manager::CredentialEntry;
using token_manager::CredentialError;

// Codes without a case here are reported by number, so an unexpected failure can still be looked
// up.
std::string windows_error_name(DWORD code) {
  switch (code) {
    case ERROR_INVALID_PARAMETER: return "Windows ERROR_INVALID_PARAMETER";
    case ERROR_INVALID_FLAGS: return "Windows ERROR_INVALID_FLAGS";
    case ERROR_BAD_USERNAME: return "Windows ERROR_BAD_USERNAME";
    case ERROR_NO_SUCH_LOGON_SESSION: return "Windows ERROR_NO_SUCH_LOGON_SESSION";
    default: return "Windows error code " + std::to_string(code);
  }
}

// Call this straight after the failing function, since another Windows call may overwrite the
// thread's last error.
CredentialError from_last_error() {
  const DWORD code = GetLastError();
  if (code == ERROR_NOT_FOUND) return CredentialError::no_entry();
  if (code == ERROR_NO_SUCH_LOGON_SESSION) return CredentialError::no_storage_access(windows_error_name(code));
  return CredentialError::platform_failure(windows_error_name(code));
}

// CredReadW allocates the credential and its strings as one block, which must be released with
// CredFree.
struct CredentialFree {
  void operator()(CREDENTIALW* credential) const { CredFree(credential); }
};

}  // namespace

// Returns nothing for an odd size or broken UTF-16. The bytes 41 00 AC 20 become the units 0041
// and 20AC, which is "A" followed by the euro sign.
std::optional<std::string> decode_utf16le_blob(const unsigned char* blob, std::size_t size) {
  if (size % 2 != 0) return std::nullopt;
  std::wstring units(size / 2, L'\0');
  for (std::size_t k = 0; k < units.size(); ++k) {
    units[k] = static_cast<wchar_t>(blob[2 * k] | (blob[2 * k + 1] << 8));
  }
  // WideCharToMultiByte rejects a length of zero, so without this an empty secret would be
  // reported as badly encoded.
  if (units.empty()) return std::string();
  const int count = static_cast<int>(units.size());
  // Unpaired surrogates make the strict conversion fail instead of becoming U+FFFD.
  const int length = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, units.data(), count, nullptr, 0, nullptr, nullptr);
  // The first call only measures: 0041 20AC needs 1 + 3 = 4 bytes. The second call fills a string
  // of exactly that size, with no terminator because the count was passed explicitly.
  if (length == 0) return std::nullopt;
  std::string text(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, units.data(), count, text.data(), length, nullptr, nullptr);
  return text;
}

// An existing generic credential with the same target is replaced.
std::optional<CredentialError> CredentialManagerStore::write(const CredentialEntry& entry, std::string_view secret) {
  // These are local, writable copies because CREDENTIALW takes non-const pointers. They must live
  // until CredWriteW returns.
  std::wstring target = wide_text::to_wide(entry.target);
  std::wstring user = wide_text::to_wide(entry.user);
  std::wstring alias;
  std::wstring comment = kCredentialComment;
  if (target.empty()) return CredentialError::too_long("target", token_manager::kMaxTargetNameBytes);
  const std::wstring units = wide_text::to_wide(secret);
  // The limit is in bytes and each UTF-16 unit takes two, so a character outside the basic plane
  // counts as four.
  if (units.size() * 2 > token_manager::kMaxSecretBlobBytes) {
    return CredentialError::too_long("password encoded as UTF-16", token_manager::kMaxSecretBlobBytes);
  }
  std::vector<BYTE> blob(units.size() * 2);
  for (std::size_t k = 0; k < units.size(); ++k) {
    // Low byte first: unit 20AC is stored as AC 20, the order decode_utf16le_blob expects.
    blob[2 * k] = static_cast<BYTE>(units[k] & 0xFF);
    blob[2 * k + 1] = static_cast<BYTE>(units[k] >> 8);
  }
  CREDENTIALW credential{};
  credential.Type = CRED_TYPE_GENERIC;
  credential.TargetName = target.data();
  credential.UserName = user.data();
  credential.TargetAlias = alias.data();
  credential.Comment = comment.data();
  // The credential outlasts the logon session and can follow a roaming user to other computers.
  credential.Persist = CRED_PERSIST_ENTERPRISE;
  credential.Flags = 0;
  credential.AttributeCount = 0;
  credential.Attributes = nullptr;
  // The size excludes any terminator, so reading gives back exactly the units written.
  credential.CredentialBlobSize = static_cast<DWORD>(blob.size());
  credential.CredentialBlob = blob.data();
  if (!CredWriteW(&credential, 0)) return from_last_error();
  return std::nullopt;
}

std::variant<std::string, CredentialError> CredentialManagerStore::read(const CredentialEntry& entry) {
  const std::wstring target = wide_text::to_wide(entry.target);
  CREDENTIALW* found = nullptr;
  if (!CredReadW(target.c_str(), CRED_TYPE_GENERIC, 0, &found)) return from_last_error();
  // Takes ownership before decoding, so the block is freed on the bad-encoding path as well.
  const std::unique_ptr<CREDENTIALW, CredentialFree> owned(found);
  auto text = decode_utf16le_blob(found->CredentialBlob, found->CredentialBlobSize);
  if (!text) return CredentialError::bad_encoding();
  return *text;
}

// Deleting an entry that does not exist is reported as no_entry, leaving the caller to decide
// whether that matters.
std::optional<CredentialError> CredentialManagerStore::remove(const CredentialEntry& entry) {
  const std::wstring target = wide_text::to_wide(entry.target);
  if (!CredDeleteW(target.c_str(), CRED_TYPE_GENERIC, 0)) return from_last_error();
  return std::nullopt;
}

}  // namespace credentials

namespace token_manager {

// Gives platform-neutral code its store through the CredentialStore interface.
std::unique_ptr<CredentialStore> make_platform_credential_store() {
  return std::make_unique<credentials::CredentialManagerStore>();
}

}  // namespace token_manager
