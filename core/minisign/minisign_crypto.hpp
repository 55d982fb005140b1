#pragma once
// The three primitives minisign verification needs. One implementation is linked per
// platform (libsodium on Linux); nothing here is written by hand.
// Thread safety: every function may be called from any thread at any time.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace minisign::crypto {

inline constexpr std::size_t public_key_bytes = 32;
inline constexpr std::size_t signature_bytes = 64;
inline constexpr std::size_t blake2b_512_bytes = 64;

// Ed25519 detached-signature check; constant time in the key and signature.
[[nodiscard]] bool ed25519_verify(std::span<const std::uint8_t, signature_bytes> signature,
                                  std::span<const std::uint8_t> message,
                                  std::span<const std::uint8_t, public_key_bytes> public_key);

// Unkeyed BLAKE2b with a 64-byte digest, as minisign's prehashed ("ED") signatures use.
std::array<std::uint8_t, blake2b_512_bytes> blake2b_512(std::span<const std::uint8_t> data);

// Standard base64 (RFC 4648 alphabet, padding required); empty on any malformed input.
std::optional<std::vector<std::uint8_t>> base64_decode(std::string_view text);

}  // namespace minisign::crypto
