/*
 * Implements the minisign primitives with libsodium. Each of the three functions first makes sure
 * the library is initialised, and throws if that failed.
 */
#include <sodium.h>

#include <stdexcept>

#include "core/minisign/minisign_crypto.hpp"

namespace minisign::crypto {
namespace {

void ensure_sodium() {
  // sodium_init is safe to call repeatedly and from several threads.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("libsodium could not be initialised");
}

}  // namespace

bool ed25519_verify(std::span<const std::uint8_t, signature_bytes> signature,
                    std::span<const std::uint8_t> message,
                    std::span<const std::uint8_t, public_key_bytes> public_key) {
  ensure_sodium();
  return crypto_sign_verify_detached(signature.data(), message.data(), message.size(), public_key.data()) ==
         0;
}

std::array<std::uint8_t, blake2b_512_bytes> blake2b_512(std::span<const std::uint8_t> data) {
  ensure_sodium();
  std::array<std::uint8_t, blake2b_512_bytes> digest{};
  // The null key of length 0 selects the unkeyed hash.
  crypto_generichash(digest.data(), digest.size(), data.data(), data.size(), nullptr, 0);
  return digest;
}

std::optional<std::vector<std::uint8_t>> base64_decode(std::string_view text) {
  ensure_sodium();
  // Three bytes per four characters, plus three to spare: 56 characters get 45 bytes for a 42-byte
  // key line.
  std::vector<std::uint8_t> bytes(text.size() / 4 * 3 + 3);
  std::size_t length = 0;
  // No characters are set to be ignored and no end pointer is given, so a line break or leftover
  // text makes decoding fail.
  if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, nullptr,
                        sodium_base64_VARIANT_ORIGINAL) != 0) {
    return std::nullopt;
  }
  bytes.resize(length);
  return bytes;
}

}  // namespace minisign::crypto
