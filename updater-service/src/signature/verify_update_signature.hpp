#pragma once
// Verifies a downloaded installer against its minisign signature with the update-signing
// public key. Both texts arrive as base64 of the minisign files. Legacy ("Ed") and
// prehashed ("ED") signatures are accepted.
#include <cstdint>
#include <span>
#include <string>

#include "core/result/result.hpp"

namespace signature {

// Done only when everything verified; otherwise the reason, e.g.
// "Signature verification failed: UnexpectedKeyId".
[[nodiscard]] core::Status verify_update_signature(std::span<const std::uint8_t> data,
                                                   const std::string& signature_text,
                                                   const std::string& public_key_text);

}  // namespace signature
