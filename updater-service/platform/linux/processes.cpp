/*
 * Lists running programs by walking the numeric entries of /proc and turning each pid into a bare
 * file name, taken from the executable link or, failing that, the first command-line argument.
 * Processes may start or end during the walk, so the result is only a snapshot.
 */
#include "platform/processes.hpp"

#include <dirent.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <memory>

namespace platform {
namespace {

std::string base_name(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The full executable name; `comm` would cut it to 15 characters.
std::string image_name(const std::string& pid) {
    char target[4096];
    const std::string proc = "/proc/" + pid;
    // readlink adds no terminator, so the text is built from the returned length.
    const ssize_t length = ::readlink((proc + "/exe").c_str(), target, sizeof target - 1);
    if (length > 0) {
        std::string path(target, static_cast<std::size_t>(length));
        // The kernel appends this once the file has been unlinked, as when a running program is
        // replaced: "/opt/app (deleted)" gives "app".
        constexpr std::string_view deleted = " (deleted)";
        if (path.ends_with(deleted)) path.resize(path.size() - deleted.size());
        return base_name(path);
    }
    // Another user's process: its command line is readable, its executable link is not.
    std::ifstream cmdline(proc + "/cmdline", std::ios::binary);
    std::string first;
    std::getline(cmdline, first, '\0');
    return base_name(first);
}

}  // namespace

std::vector<std::string> running_image_names() {
    std::vector<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> proc(::opendir("/proc"), ::closedir);
    if (!proc) return names;
    while (const dirent* entry = ::readdir(proc.get())) {
        const std::string pid = entry->d_name;
        if (pid.empty() || !std::isdigit(static_cast<unsigned char>(pid[0]))) continue;
        // Kernel threads have neither a readable link nor a command line, so their empty name is
        // skipped.
        if (auto name = image_name(pid); !name.empty()) names.push_back(std::move(name));
    }
    return names;
}

}  // namespace platform
