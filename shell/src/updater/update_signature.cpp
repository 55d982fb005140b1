#include "updater/update_signature.h"

#include <string>

#include "core/update_signature/update_signature.hpp"

namespace updater {

// The service's verification; the self-update prints its own lines around it.
core::Status verify_update_signature(std::span<const std::uint8_t> data, std::string_view signature_base64,
                                        std::string_view public_key_base64) {
  auto verdict =
      update_signature::verify(data, std::string(signature_base64), std::string(public_key_base64));
  if (!verdict.verified) return core::fail(std::move(verdict.failure));
  return core::Done{};
}

}  // namespace updater
