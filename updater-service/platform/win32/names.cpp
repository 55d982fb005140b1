#include "platform/names.hpp"

namespace platform {

std::string_view platform_key() { return "windows-x86_64"; }

namespace {

std::vector<std::string>& names() {
    static std::vector<std::string> list{"quorvelant.exe", "Quorvelant.exe", "jexa-helpdesk.exe", "Jexa-Helpdesk.exe"};
    return list;
}

}  // namespace

const std::vector<std::string>& desktop_process_names() { return names(); }

void set_desktop_process_names(std::vector<std::string> replacement) { names() = std::move(replacement); }

}  // namespace platform
