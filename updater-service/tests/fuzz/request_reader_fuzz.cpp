// Any bytes must give a request or a positioned refusal, never a crash or a hang; the
// text reader must agree with the byte reader on valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/utf8/utf8.hpp"
#include "protocol/document_end.hpp"
#include "protocol/request_reader.hpp"
#include "protocol/response_writer.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto from_bytes = protocol::parse_request_bytes(bytes);
    const auto from_text = protocol::parse_request_text(utf8::to_lossy(bytes));
    if (utf8::is_valid(bytes) && from_bytes.ok() != from_text.ok()) __builtin_trap();
    if (!from_bytes.ok()) {
        if (from_bytes.error().find(" at line ") == std::string::npos) __builtin_trap();
        (void)protocol::serialize_response(protocol::parse_error_response(from_bytes.error()));
    }
    protocol::DocumentEndScanner scanner;
    (void)scanner.feed(bytes);
    return 0;
}
