/*
 * Supplies the Windows values of names and labels that differ by platform, and holds the list of
 * desktop process names. That list is one static built on first use and shared by getter and
 * setter.
 */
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

// Changes the list behind references already handed out; no lock guards it.
void set_desktop_process_names(std::vector<std::string> replacement) { names() = std::move(replacement); }

std::string_view pipe_api_name() { return "Windows API"; }

std::string_view listener_handle_label() { return "Pipe handle"; }

std::string_view read_call_name() { return "ReadFile"; }

std::string_view installed_version_store() { return "registry"; }

std::string_view listener_access_line() {
    return "Security descriptor for the listener created: any local user may connect";
}

bool repeats_printed_and_logged_lines() { return true; }

}  // namespace platform
