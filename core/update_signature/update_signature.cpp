/*
 * Checks data against a signature by unpacking the public key, then the signature, and then
 * handing both to minisign. Each stage returns at once with its own prefix, so a caller can tell
 * unreadable input from a failed verification. Progress goes to the caller's print functions,
 * while the reason for a refusal is also in the returned status.
 */
#include "core/update_signature/update_signature.hpp"

#include "core/minisign/minisign.hpp"

namespace update_signature {
namespace {

// Calling an empty std::function throws std::bad_function_call, so the check is what makes each
// printer optional.
void print(const std::function<void(const std::string&)>& line, const std::string& text) {
  if (line) line(text);
}

core::Failure refused(std::string text) { return core::fail(std::move(text)); }

}  // namespace

core::Status verify(std::span<const std::uint8_t> data, const std::string& signature_base64,
                    const std::string& public_key_base64, const Lines& lines) {
  print(lines.step, "Verifying with signature: " + signature_base64);
  print(lines.step, "Using public key: " + public_key_base64);

  // The key is read first, so when both texts are bad the error is about the key.
  const auto key_file = decode_base64_text(public_key_base64);
  if (!key_file.ok()) return refused("Failed to decode public key: " + key_file.error());
  const auto key = minisign::decode_public_key(key_file.value());
  // The result holds either the parsed key or an error kind. Returning on the error is what lets
  // std::get below take the key without throwing; the signature is handled the same way.
  if (const auto* kind = std::get_if<minisign::ErrorKind>(&key)) {
    return refused("Failed to parse public key: " + std::string(minisign::error_kind_name(*kind)));
  }
  const auto signature_file = decode_base64_text(signature_base64);
  if (!signature_file.ok()) return refused("Failed to decode signature: " + signature_file.error());
  const auto signature = minisign::decode_signature(signature_file.value());
  if (const auto* kind = std::get_if<minisign::ErrorKind>(&signature)) {
    return refused("Failed to parse signature: " + std::string(minisign::error_kind_name(*kind)));
  }
  const auto problem = minisign::verify(std::get<minisign::PublicKey>(key), data,
                                        std::get<minisign::Signature>(signature), true);
  // A value here is the reason for refusal; an empty result means the signature matched.
  if (problem) {
    const std::string text =
        "Signature verification failed: " + std::string(minisign::error_kind_name(*problem));
    print(lines.failure, text);
    return refused(text);
  }
  print(lines.step, "Signature verification successful");
  return core::Done{};
}

}  // namespace update_signature
