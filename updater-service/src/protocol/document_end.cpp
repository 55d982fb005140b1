/*
 * Tracks bracket depth and string state across calls, so a document may arrive split at any byte,
 * even inside an escape; a bare number or literal never completes.
 */
#include "protocol/document_end.hpp"

namespace protocol {

std::optional<std::size_t> DocumentEndScanner::feed(std::string_view bytes) {
    for (char c : bytes) {
        if (done_) break;
        ++seen_;
        if (in_string_) {
            if (escaped_) escaped_ = false;
            else if (c == '\\') escaped_ = true;
            else if (c == '"') {
                in_string_ = false;
                if (depth_ == 0) done_ = true;  // a bare string is a whole document
            }
        } else if (c == '"') {
            in_string_ = true;
        } else if (c == '{' || c == '[') {
            ++depth_;
        } else if ((c == '}' || c == ']') && depth_ > 0) {
            if (--depth_ == 0) done_ = true;
        }
        // Fed {"a":"}"} in one call, end_ becomes 9: the brace inside the string is not counted.
        if (done_) end_ = seen_;
    }
    if (done_) return end_;
    return std::nullopt;
}

}  // namespace protocol
