/*
 * Reads the whole version file into a string and strips line ends and NULs from its end; a failed
 * open or read returns the system's error text.
 */
#include "platform/installed_version.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "core/os_error/os_error.hpp"

namespace platform {
namespace {

constexpr const char* version_file_variable = "QUORVELANT_VERSION_FILE";
constexpr const char* default_version_file = "/etc/quorvelant/installed-version";

}  // namespace

core::Result<std::string> read_installed_version() {
    const char* configured = std::getenv(version_file_variable);
    // A variable that is set but empty counts as unset.
    const std::string path = configured && *configured ? configured : default_version_file;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return core::fail("Failed to open settings file: " + os_error::text(errno));
    std::string text;
    char buffer[2048];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first, because close() may overwrite errno.
            const int error = errno;
            ::close(fd);
            return core::fail("Failed to read Version value: " + os_error::text(error));
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    while (!text.empty() && (text.back() == '\0' || text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // An empty file, or one holding just line ends, yields an empty string as a success, not an
    // error.
    return text;
}

}  // namespace platform
