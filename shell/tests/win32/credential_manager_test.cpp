// The token store over the Credential Manager, run under Wine: the round trip through the
// token commands' store, the entry layout as CredReadW sees it, and the blobs that must not
// decode. Prints one line per failed check and the "N passed, N failed" total.
#include <windows.h>
#include <wincred.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "credential_manager_store.h"
#include "token_manager/token_store.h"
#include "check_table.h"

namespace {

using check_table::check;

// Writes the blob exactly as given, without the store's encoding, so a test can plant bytes the
// store itself would not produce. CredWriteW replaces a credential with the same target and type,
// which lets one target name serve several blobs in turn. The blob is taken by value because
// CredentialBlob is a pointer to non-const bytes.
void write_raw_blob(const wchar_t* target, std::vector<BYTE> blob) {
  CREDENTIALW credential{};
  credential.Type = CRED_TYPE_GENERIC;
  credential.TargetName = const_cast<wchar_t*>(target);
  credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
  credential.CredentialBlobSize = static_cast<DWORD>(blob.size());
  credential.CredentialBlob = blob.data();
  CredWriteW(&credential, 0);
}

// Stores, reads and deletes one token through TokenStore and looks at the entry in between with
// CredReadW directly, so a layout error that the store's own reading and writing cancel out still
// shows.
void round_trip_keeps_the_layout() {
  credentials::CredentialManagerStore store;
  token_manager::TokenCache cache;
  token_manager::TokenStore tokens(cache, store);
  // "é" is one UTF-16 unit, "😀" a surrogate pair.
  const std::string token = "eyJ.h\xC3\xA9llo.\xF0\x9F\x98\x80";
  check(tokens.store_token("quorvelant", "access_token", token).ok(), "store_token succeeds");
  // Without an empty cache the next get_token could be answered from memory and prove nothing
  // about the Credential Manager.
  check(tokens.clear_token_cache().ok(), "cache cleared");
  const auto read = tokens.get_token("quorvelant", "access_token");
  check(read.ok() && read.value() == token, "get_token reads the token back from the Credential Manager");

  CREDENTIALW* raw = nullptr;
  check(CredReadW(L"access_token.quorvelant", CRED_TYPE_GENERIC, 0, &raw), "CredReadW finds access_token.quorvelant");
  // The checks below dereference the entry, so a failed read ends the test here, already counted
  // as a failure.
  if (!raw) return;
  // Twelve UTF-16 units make 24 bytes, low byte first: U+00E9 gives E9 00, and U+1F600 splits into
  // D83D DE00, stored as 3D D8 00 DE.
  const unsigned char expected_blob[] = {'e', 0, 'y', 0, 'J', 0, '.', 0, 'h', 0, 0xE9, 0, 'l', 0, 'l', 0,
                                         'o', 0, '.', 0, 0x3D, 0xD8, 0x00, 0xDE};
  check(raw->Type == CRED_TYPE_GENERIC, "type is generic");
  check(std::wstring(raw->UserName ? raw->UserName : L"") == L"access_token", "user name is the key");
  check(raw->TargetAlias == nullptr || *raw->TargetAlias == L'\0', "target alias is empty");
  check(raw->Persist == CRED_PERSIST_ENTERPRISE, "persisted for the enterprise");
  check(raw->Flags == 0 && raw->AttributeCount == 0, "no flags, no attributes");
  check(raw->CredentialBlobSize == sizeof expected_blob &&
            std::memcmp(raw->CredentialBlob, expected_blob, sizeof expected_blob) == 0,
        "blob is UTF-16LE without terminator or byte-order mark");
  // CredReadW allocated the entry, and it must be released with CredFree once the last field has
  // been read.
  CredFree(raw);

  check(tokens.delete_token("quorvelant", "access_token").ok(), "delete_token succeeds");
  // The && runs GetLastError directly after the failed read, before another call can change the
  // code.
  check(!CredReadW(L"access_token.quorvelant", CRED_TYPE_GENERIC, 0, &raw) && GetLastError() == ERROR_NOT_FOUND,
        "the credential is gone");
  check(tokens.delete_token("quorvelant", "access_token").ok(), "deleting a missing token is success");
}

void store_errors_carry_their_texts() {
  credentials::CredentialManagerStore store;
  token_manager::TokenCache cache;
  token_manager::TokenStore tokens(cache, store);
  // 1,281 ASCII letters become 2,562 bytes of UTF-16, the first length above the limit of 2,560;
  // 1,280 letters would fill it exactly.
  const auto too_long = tokens.store_token("quorvelant", "refresh_token", std::string(1281, 'a'));
  check(!too_long.ok() &&
            too_long.error() ==
                "Failed to store token in keyring: Attribute 'password encoded as UTF-16' is longer "
                "than platform limit of 2560 chars",
        "a token of 1,281 code units is refused");
  const auto missing = store.read({"never_stored.quorvelant", "never_stored"});
  const auto* error = std::get_if<token_manager::CredentialError>(&missing);
  check(error && error->describe() == "No matching entry found in secure storage", "a missing entry is no_entry");

  // Three bytes cannot be split into 16-bit units; D83D is followed by 0061 instead of a low
  // surrogate; DE00 has no high surrogate before it.
  const std::vector<std::pair<std::vector<BYTE>, std::string>> bad_blobs = {
      {{'a', 0, 'b'}, "odd length"},
      {{0x3D, 0xD8, 'a', 0}, "unpaired high surrogate"},
      {{0x00, 0xDE}, "lone low surrogate"},
  };
  for (const auto& [blob, name] : bad_blobs) {
    write_raw_blob(L"bad.quorvelant", blob);
    const auto read = store.read({"bad.quorvelant", "bad"});
    const auto* bad = std::get_if<token_manager::CredentialError>(&read);
    check(bad && bad->describe() == "Data is not UTF-8 encoded", "blob with " + name + " is a decoding error");
  }
  // The planted entry persists beyond this process, so it is removed for later runs.
  CredDeleteW(L"bad.quorvelant", CRED_TYPE_GENERIC, 0);
}

}  // namespace

int main() {
  round_trip_keeps_the_layout();
  store_errors_carry_their_texts();
  return check_table::report();
}
