#pragma once
// Checks downloaded bytes against a minisign signature with the
// update-signing key; both arrive as base64 of the minisign files. Pure.

#include <cstdint>
#include <span>
#include <string_view>

#include "core/result/result.hpp"

namespace updater {

// Ok only when the bytes, the signature and its trusted comment verify.
[[nodiscard]] core::Status verify_update_signature(std::span<const std::uint8_t> data,
                                                      std::string_view signature_base64,
                                                      std::string_view public_key_base64);

}  // namespace updater
