#include "platform/names.hpp"

namespace platform {

std::string_view platform_key() { return "windows-x86_64"; }

const std::vector<std::string>& desktop_process_names() {
    static const std::vector<std::string> names{"quorvelant.exe", "Quorvelant.exe", "jexa-helpdesk.exe",
                                                "Jexa-Helpdesk.exe"};
    return names;
}

}  // namespace platform
