#pragma once
// Finds where the first complete JSON document ends in a growing request buffer, so a
// listener can stop reading without waiting for the client to end its side (it never does).
// Only structure is followed (brackets and strings); validity is the reader's business.
#include <cstddef>
#include <optional>
#include <string_view>

namespace protocol {

class DocumentEndScanner {
public:
    // Feeds the next bytes; gives the count of bytes, from the start of everything fed,
    // up to and including the document's last byte once the document is complete.
    std::optional<std::size_t> feed(std::string_view bytes);

private:
    std::size_t seen_ = 0;
    std::size_t depth_ = 0;
    bool in_string_ = false;
    bool escaped_ = false;
    bool done_ = false;
    std::size_t end_ = 0;
};

}  // namespace protocol
