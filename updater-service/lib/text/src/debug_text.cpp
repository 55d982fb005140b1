/*
 * Escapes text byte by byte for log lines and messages. Both public functions send control
 * characters through the same helper; quoted() handles quotes and backslashes before it and adds
 * the surrounding quotes.
 */
#include "quorvelant/debug_text.hpp"

namespace debug_text {
namespace {

// Appends a control character's escape, or the byte itself when it is none.
void append_escaped_control(std::string& out, char c) {
    static constexpr char hex[] = "0123456789abcdef";
    // Where char is signed, UTF-8 bytes such as 0xC3 are negative and would pass for controls
    // below 0x20; unsigned, they are copied unchanged.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\0': out += "\\0"; break;
        default:
            if (byte < 0x20 || byte == 0x7F) {
                out += "\\u{";
                if (byte >> 4) out += hex[byte >> 4];
                out += hex[byte & 0xF];
                out += '}';
            } else {
                out += c;
            }
    }
}

}  // namespace

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += "\\\"";
        else if (c == '\\') out += "\\\\";
        else append_escaped_control(out, c);
    }
    return out + "\"";
}

std::string controls_escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) append_escaped_control(out, c);
    return out;
}

}  // namespace debug_text
