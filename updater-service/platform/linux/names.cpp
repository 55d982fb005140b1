#include "platform/names.hpp"

namespace platform {

std::string_view platform_key() { return "linux-x86_64"; }

namespace {

std::vector<std::string>& names() {
    static std::vector<std::string> list{"quorvelant", "Quorvelant", "jexa-helpdesk", "Jexa-Helpdesk"};
    return list;
}

}  // namespace

const std::vector<std::string>& desktop_process_names() { return names(); }

void set_desktop_process_names(std::vector<std::string> replacement) { names() = std::move(replacement); }

}  // namespace platform
