#include "quorvelant/debug_text.hpp"

namespace debug_text {

std::string quoted(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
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
    return out + "\"";
}

}  // namespace debug_text
