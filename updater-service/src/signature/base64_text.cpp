/*
 * Adapts the core base64 decoder to core::Result: a non-empty error text becomes a failure,
 * otherwise the decoded text is returned.
 */
#include "signature/base64_text.hpp"

#include "core/update_signature/update_signature.hpp"

namespace signature {

core::Result<std::string> decode_base64_text(std::string_view text) {
    auto decoded = update_signature::decode_base64_text(text);
    if (!decoded.error.empty()) return core::fail(std::move(decoded.error));
    return std::move(decoded.text);
}

}  // namespace signature
