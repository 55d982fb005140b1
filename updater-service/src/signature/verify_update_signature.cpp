#include "signature/verify_update_signature.hpp"

#include "app/log.hpp"
#include "quorvelant/minisign.hpp"
#include "signature/base64_text.hpp"

namespace signature {

common::DoneOrFailure verify_update_signature(std::span<const std::uint8_t> data, const std::string& signature_text,
                                              const std::string& public_key_text) {
    app::print_line("Verifying with signature: " + signature_text);
    app::print_line("Using public key: " + public_key_text);

    const auto key_file = decode_base64_text(public_key_text);
    if (!key_file.ok()) return common::fail("Failed to decode public key: " + key_file.error());
    const auto key = minisign::decode_public_key(key_file.value());
    if (const auto* kind = std::get_if<minisign::ErrorKind>(&key)) {
        return common::fail("Failed to parse public key: " + std::string(minisign::error_kind_name(*kind)));
    }
    const auto signature_file = decode_base64_text(signature_text);
    if (!signature_file.ok()) return common::fail("Failed to decode signature: " + signature_file.error());
    const auto signature = minisign::decode_signature(signature_file.value());
    if (const auto* kind = std::get_if<minisign::ErrorKind>(&signature)) {
        return common::fail("Failed to parse signature: " + std::string(minisign::error_kind_name(*kind)));
    }
    const auto problem = minisign::verify(std::get<minisign::PublicKey>(key), data,
                                          std::get<minisign::Signature>(signature), true);
    if (problem) {
        const std::string text = "Signature verification failed: " + std::string(minisign::error_kind_name(*problem));
        app::print_error_line(text);
        return common::fail(text);
    }
    app::print_line("Signature verification successful");
    return common::Done{};
}

}  // namespace signature
