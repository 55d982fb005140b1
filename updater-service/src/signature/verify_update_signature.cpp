/*
 * Passes the data and both texts unchanged to the core verifier and returns its verdict, with two
 * callbacks that print the verifier's lines to normal and error output.
 */
#include "signature/verify_update_signature.hpp"

#include "app/log.hpp"
#include "core/update_signature/update_signature.hpp"

namespace signature {

core::Status verify_update_signature(std::span<const std::uint8_t> data, const std::string& signature_text,
                                     const std::string& public_key_text) {
    const update_signature::Lines lines{[](const std::string& line) { app::print_line(line); },
                                        [](const std::string& line) { app::print_error_line(line); }};
    return update_signature::verify(data, signature_text, public_key_text, lines);
}

}  // namespace signature
