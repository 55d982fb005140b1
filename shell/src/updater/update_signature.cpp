#include "updater/update_signature.h"

#include <sodium.h>

#include <optional>
#include <string>

#include "quorvelant/minisign.hpp"

namespace updater {
namespace {

std::optional<std::string> decode_base64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  std::size_t length = 0;
  const char* end = nullptr;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                        " \t\r\n", &length, &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size()) {
    return std::nullopt;
  }
  bytes.resize(length);
  return bytes;
}

runtime::Status failure(std::string text) { return runtime::Status::fail(std::move(text)); }

}  // namespace

runtime::Status verify_update_signature(std::span<const std::uint8_t> data, std::string_view signature_base64,
                                        std::string_view public_key_base64) {
  const auto key_file = decode_base64(public_key_base64);
  if (!key_file) return failure("the update public key is not valid base64");
  const auto key = minisign::decode_public_key(*key_file);
  if (const auto* kind = std::get_if<minisign::ErrorKind>(&key)) {
    return failure("the update public key cannot be read: " + std::string(minisign::error_kind_name(*kind)));
  }
  const auto signature_file = decode_base64(signature_base64);
  if (!signature_file) return failure("the update signature is not valid base64");
  const auto signature = minisign::decode_signature(*signature_file);
  if (const auto* kind = std::get_if<minisign::ErrorKind>(&signature)) {
    return failure("the update signature cannot be read: " + std::string(minisign::error_kind_name(*kind)));
  }
  if (const auto problem = minisign::verify(std::get<minisign::PublicKey>(key), data,
                                            std::get<minisign::Signature>(signature), true)) {
    return failure("signature verification failed: " + std::string(minisign::error_kind_name(*problem)));
  }
  return runtime::ok_status();
}

}  // namespace updater
