#include "platform/installer.hpp"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "platform/system_error.hpp"
#include "quorvelant/verified_exec.hpp"

namespace platform::installer {
namespace {

constexpr std::string_view installer_prefix = "quorvelant_update_";
constexpr std::string_view installer_suffix = ".exe";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string installer_folder() {
    if (auto configured = environment("QUORVELANT_INSTALLER_DIR"); !configured.empty()) return configured;
    if (auto cache = environment("CACHE_DIRECTORY"); !cache.empty()) return cache.substr(0, cache.find(':'));
    if (::geteuid() == 0) return "/var/cache/quorvelant-updater";
    if (auto xdg = environment("XDG_CACHE_HOME"); !xdg.empty()) return xdg + "/quorvelant-updater";
    return environment("HOME") + "/.cache/quorvelant-updater";
}

// The folder must exist, be a real folder (not a link), belong to the service and be
// writable by nobody else, so that no one can swap the installer after verification.
common::Outcome<int> open_private_folder() {
    const std::string folder = installer_folder();
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
        ::mkdir(folder.substr(0, slash).c_str(), 0755);
    }
    const auto opened = verified_exec::open_private_folder(folder);
    if (opened.not_private) return common::fail("installer folder " + folder + " is not private to the service");
    if (opened.fd < 0) return common::fail(opened.error);
    return opened.fd;
}

std::string file_name_of(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

std::string installer_path(const std::string& file_name) { return installer_folder() + "/" + file_name; }

void remove_previous_installers() {
    const auto folder = open_private_folder();
    if (!folder.ok()) return;
    const int dir_fd = folder.value();
    DIR* listing = ::fdopendir(::dup(dir_fd));
    if (listing) {
        while (const dirent* entry = ::readdir(listing)) {
            const std::string_view name = entry->d_name;
            if (name.size() >= installer_prefix.size() + installer_suffix.size() && name.starts_with(installer_prefix) &&
                name.ends_with(installer_suffix)) {
                ::unlinkat(dir_fd, entry->d_name, 0);
            }
        }
        ::closedir(listing);
    }
    ::close(dir_fd);
}

InstallerFile::~InstallerFile() {
    if (fd_ >= 0) ::close(fd_);
}

common::DoneOrFailure InstallerFile::write_all(std::span<const std::uint8_t> bytes) {
    if (auto failure = verified_exec::write_all(fd_, bytes)) return common::fail(std::move(*failure));
    return common::Done{};
}

common::DoneOrFailure InstallerFile::close() {
    if (fd_ < 0) return common::Done{};
    const int synced = ::fsync(fd_);
    const int sync_error = errno;
    const int closed = ::close(fd_);
    fd_ = -1;
    if (synced != 0) return common::fail(system_error_text(sync_error));
    if (closed != 0) return common::fail(system_error_text(errno));
    return common::Done{};
}

common::Outcome<InstallerFile> create_installer_file(const std::string& file_name) {
    const auto folder = open_private_folder();
    if (!folder.ok()) return common::fail(folder.error());
    const int fd = verified_exec::create_new_file(folder.value(), file_name);
    const int error = errno;
    ::close(folder.value());
    if (fd < 0) return common::fail(system_error_text(error));
    return InstallerFile(installer_path(file_name), fd);
}

common::Outcome<RunningInstaller> start_installer(const InstallerFile& file, std::span<const std::uint8_t> expected,
                                                  const std::vector<std::string>& arguments) {
    const auto folder = open_private_folder();
    if (!folder.ok()) return common::fail(folder.error());
    const auto started = verified_exec::start_verified_file(folder.value(), file_name_of(file.path()), file.path(),
                                                            expected, arguments, {.default_sigpipe = true});
    ::close(folder.value());
    if (started.pid < 0) return common::fail(started.error);
    return RunningInstaller(started.pid);
}

PollResult poll_installer(const RunningInstaller& installer) {
    PollResult result;
    int status = 0;
    const pid_t done = ::waitpid(installer.pid(), &status, WNOHANG);
    if (done == 0) {
        result.running = true;
    } else if (done < 0) {
        result.error = system_error_text(errno);
    } else if (WIFEXITED(status)) {
        result.exit_code = WEXITSTATUS(status);
    }
    return result;
}

void terminate_installer(const RunningInstaller& installer) {
    ::kill(installer.pid(), SIGKILL);
    ::waitpid(installer.pid(), nullptr, 0);
}

}  // namespace platform::installer
