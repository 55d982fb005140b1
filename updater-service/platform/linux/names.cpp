/*
 * Holds the Linux wording for the platform's own pieces, plus one process-wide list of desktop
 * image names that can be swapped at run time.
 */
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

// Assigns into the same static vector, so references returned earlier by desktop_process_names()
// show the new list, while iterators and element references into the old one become invalid.
void set_desktop_process_names(std::vector<std::string> replacement) { names() = std::move(replacement); }

std::string_view pipe_api_name() { return "Unix socket API"; }

std::string_view listener_handle_label() { return "Socket descriptor"; }

std::string_view read_call_name() { return "recv"; }

std::string_view installed_version_store() { return "settings file"; }

std::string_view listener_access_line() {
    return "Socket permissions set for the listener: any local user may connect";
}

bool repeats_printed_and_logged_lines() { return false; }

}  // namespace platform
