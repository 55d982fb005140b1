/*
 * Puts a downloaded installer into a folder private to the service, confirms that the file still
 * holds the verified bytes, and runs it as a child process. A file is created, written and closed
 * first, then opened again for reading, compared and executed through that same descriptor, so the
 * path is not looked up again between comparison and start. Creating, starting and removing files
 * all begin with open_private_folder and work relative to the descriptor it returns. A started
 * installer is known by its pid alone, which polling and terminating pass to waitpid.
 */
#include "platform/installer.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/system_error.hpp"

extern char** environ;

namespace platform::installer {
namespace {

constexpr std::string_view installer_prefix = "quorvelant_update_";
constexpr std::string_view installer_suffix = ".exe";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// The first variable that is set and not empty wins. CACHE_DIRECTORY may list several folders
// separated by colons, of which the first is taken: "/a:/b" gives "/a".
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
    // Creates the missing parents from the top, /var and then /var/cache for the root default.
    // Results are ignored since the folders usually exist; the open below reports a folder that
    // could not be made.
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
        ::mkdir(folder.substr(0, slash).c_str(), 0755);
    }
    ::mkdir(folder.c_str(), 0700);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return common::fail(system_error_text(errno));
    struct stat info {};
    // The checks read the opened descriptor, not the path, so they hold for the very folder the
    // caller goes on to use. The caller must close the returned descriptor.
    if (::fstat(fd, &info) != 0 || info.st_uid != ::geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        ::close(fd);
        return common::fail("installer folder " + folder + " is not private to the service");
    }
    return fd;
}

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, which returns the whole name.
std::string file_name_of(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Re-reads the open file and compares it with what was verified.
bool holds_exactly(int fd, std::span<const std::uint8_t> expected) {
    struct stat info {};
    // A wrong size or anything but a regular file is refused before its contents are read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<std::size_t>(info.st_size) != expected.size()) {
        return false;
    }
    std::uint8_t buffer[65536];
    std::size_t offset = 0;
    while (offset < expected.size()) {
        // pread leaves the descriptor's own position alone. A file of 150,000 bytes is compared in
        // pieces of up to 65,536, and an end of file before the expected size counts as a
        // mismatch.
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || std::memcmp(buffer, expected.data() + offset, static_cast<std::size_t>(n)) != 0) return false;
        offset += static_cast<std::size_t>(n);
    }
    return true;
}

[[noreturn]] void exec_in_child(int file_fd, int report_fd, char* const* argv) {
    // Only async-signal-safe calls between fork and exec.
    sigset_t none;
    // The signal mask and ignored signals survive exec, so the installer would otherwise inherit
    // the service's blocked stop signals and ignored SIGPIPE.
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGPIPE, SIG_DFL);
    // A script installer is read by its interpreter through /dev/fd, so the handle stays open.
    ::fcntl(file_fd, F_SETFD, 0);
    ::fexecve(file_fd, argv, environ);
    // fexecve returns only on failure. Its error number goes to the parent through the pipe.
    const int error = errno;
    [[maybe_unused]] const ssize_t written = ::write(report_fd, &error, sizeof error);
    ::_exit(127);
}

}  // namespace

std::string installer_path(const std::string& file_name) { return installer_folder() + "/" + file_name; }

void remove_previous_installers() {
    const auto folder = open_private_folder();
    if (!folder.ok()) return;
    const int dir_fd = folder.value();
    // closedir also closes the descriptor it was given, so the listing gets a duplicate and dir_fd
    // stays open for unlinkat.
    DIR* listing = ::fdopendir(::dup(dir_fd));
    if (listing) {
        while (const dirent* entry = ::readdir(listing)) {
            const std::string_view name = entry->d_name;
            // The length test keeps prefix and suffix from overlapping in a short name.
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
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return common::fail(system_error_text(errno));
        if (n == 0) return common::fail("failed to write whole buffer");
        // A write may take fewer bytes than offered; the loop goes on with the rest.
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return common::Done{};
}

// Call this before start_installer: Linux refuses to execute a file that is still open for
// writing. A second call does nothing, and the destructor skips the descriptor because fd_ is then
// -1.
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
    // O_EXCL makes an existing name an error, so an earlier file is not reused. Mode 0700 lets the
    // owner execute the file later.
    const int fd = ::openat(folder.value(), file_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0700);
    const int error = errno;
    ::close(folder.value());
    if (fd < 0) return common::fail(system_error_text(error));
    return InstallerFile(installer_path(file_name), fd);
}

common::Outcome<RunningInstaller> start_installer(const InstallerFile& file, std::span<const std::uint8_t> expected,
                                                  const std::vector<std::string>& arguments) {
    const auto folder = open_private_folder();
    if (!folder.ok()) return common::fail(folder.error());
    // Just the file name is taken from the path; the folder is determined and checked afresh.
    const int fd = ::openat(folder.value(), file_name_of(file.path()).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    const int open_error = errno;
    ::close(folder.value());
    if (fd < 0) return common::fail(system_error_text(open_error));
    if (!holds_exactly(fd, expected)) {
        ::close(fd);
        return common::fail("the installer file no longer holds the verified download");
    }
    std::vector<std::string> argv_text{file.path()};
    argv_text.insert(argv_text.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers refer into argv_text, which must not change from here until the child has
    // executed.
    for (auto& argument : argv_text) argv.push_back(argument.data());
    argv.push_back(nullptr);

    // This pipe tells whether exec worked. Both ends close on exec, so success gives the parent an
    // end of file, while failure delivers one int with the error number. The parent has to close
    // its own writing end first, or its read would not end.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        const int error = errno;
        ::close(fd);
        return common::fail(system_error_text(error));
    }
    const pid_t pid = ::fork();
    if (pid == 0) exec_in_child(fd, report[1], argv.data());
    const int fork_error = errno;
    ::close(report[1]);
    ::close(fd);
    if (pid < 0) {
        ::close(report[0]);
        return common::fail(system_error_text(fork_error));
    }
    int exec_error = 0;
    ssize_t n = 0;
    do {
        n = ::read(report[0], &exec_error, sizeof exec_error);
    } while (n < 0 && errno == EINTR);
    ::close(report[0]);
    // The child exits after reporting, and waitpid collects it so that no zombie remains.
    if (n == static_cast<ssize_t>(sizeof exec_error)) {
        ::waitpid(pid, nullptr, 0);
        return common::fail(system_error_text(exec_error));
    }
    return RunningInstaller(pid);
}

// An installer ended by a signal leaves running false with exit_code and error both empty. waitpid
// collects an ended child, so the result must be kept: asking again for the same pid reports an
// error.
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

// SIGKILL cannot be caught or ignored, so the wait that follows ends and collects the child.
void terminate_installer(const RunningInstaller& installer) {
    ::kill(installer.pid(), SIGKILL);
    ::waitpid(installer.pid(), nullptr, 0);
}

}  // namespace platform::installer
