#pragma once
// Standard base64 (padding required, no stray bits) that must decode to UTF-8 text.
// Failures: "Base64 decode error: ..." or "UTF-8 conversion error: ...".
#include <string>
#include <string_view>

#include "core/result/result.hpp"

namespace signature {

core::Result<std::string> decode_base64_text(std::string_view text);

}  // namespace signature
