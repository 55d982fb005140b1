#include "platform/names.hpp"

namespace platform {

std::string_view platform_key() { return "linux-x86_64"; }

const std::vector<std::string>& desktop_process_names() {
    static const std::vector<std::string> names{"quorvelant", "Quorvelant", "jexa-helpdesk", "Jexa-Helpdesk"};
    return names;
}

}  // namespace platform
