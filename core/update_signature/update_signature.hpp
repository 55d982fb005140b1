#pragma once
// Verification of a downloaded installer against its minisign signature with the
// update-signing public key, both given as base64 of the minisign files; legacy ("Ed") and
// prehashed ("ED") signatures are accepted. Shared by the service and the desktop program's
// self-update, which differ only in the lines they print. Thread: any; keeps no state.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/result/result.hpp"

namespace update_signature {

// Standard base64 (padding required, no stray bits) that must decode to UTF-8 text: the
// text, or an error "Base64 decode error: ..." / "UTF-8 conversion error: ...".
core::Result<std::string> decode_base64_text(std::string_view base64);

// What a program prints on the way; an empty function prints nothing.
struct Lines {
  // "Verifying with signature: ...", "Using public key: ...", "Signature verification successful".
  std::function<void(const std::string&)> step;
  // The failed verification itself (not a text that could not be read).
  std::function<void(const std::string&)> failure;
};

// Done only when the key, the signature and its trusted comment all check out; otherwise the
// reason, e.g. "Signature verification failed: UnexpectedKeyId".
core::Status verify(std::span<const std::uint8_t> data, const std::string& signature_base64,
                    const std::string& public_key_base64, const Lines& lines = {});

}  // namespace update_signature
