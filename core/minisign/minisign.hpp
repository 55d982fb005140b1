#pragma once
// minisign public keys and signatures: parsing of the two file formats and verification.
// Both prehashed ("ED", BLAKE2b-512 of the data is signed) and legacy ("Ed") signatures are
// understood; the trusted comment is covered by the global signature.
// No state; safe on any thread.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace minisign {

enum class ErrorKind { InvalidEncoding, UnsupportedAlgorithm, UnexpectedKeyId, InvalidSignature };

// "InvalidEncoding", "UnsupportedAlgorithm", "UnexpectedKeyId", "InvalidSignature".
std::string_view error_kind_name(ErrorKind kind);

struct PublicKey {
  std::array<std::uint8_t, 8> key_id{};
  std::array<std::uint8_t, 32> key{};
};

struct Signature {
  bool prehashed = false;
  std::array<std::uint8_t, 8> key_id{};
  std::array<std::uint8_t, 64> signature{};
  std::string trusted_comment;
  std::array<std::uint8_t, 64> global_signature{};
};

// Parses the text of a public-key file: a comment line, then base64 of 42 bytes.
std::variant<PublicKey, ErrorKind> decode_public_key(std::string_view file_text);

// Parses the text of a signature file: comment, signature, "trusted comment: ...", global signature.
std::variant<Signature, ErrorKind> decode_signature(std::string_view file_text);

// Empty when the data, the signature and its trusted comment verify with the key.
// Legacy ("Ed") signatures are refused unless `allow_legacy`.
[[nodiscard]] std::optional<ErrorKind> verify(const PublicKey& public_key, std::span<const std::uint8_t> data,
                                              const Signature& signature, bool allow_legacy);

}  // namespace minisign
