#pragma once
// The installer's file and process. Files live in a folder only the service can write
// (QUORVELANT_INSTALLER_DIR, else systemd's CACHE_DIRECTORY, else
// /var/cache/quorvelant-updater for root or ~/.cache/quorvelant-updater), are created
// exclusively and never through a link, and the process is started from the very file
// that was checked to hold the verified bytes.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/outcome.hpp"

namespace platform::installer {

// Removes every "quorvelant_update_*.exe" of the folder; failures are ignored.
void remove_previous_installers();

// Folder and file name joined, for the log line.
std::string installer_path(const std::string& file_name);

class InstallerFile {
public:
    InstallerFile(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
    ~InstallerFile();
    InstallerFile(InstallerFile&& other) noexcept : path_(std::move(other.path_)), fd_(other.fd_) { other.fd_ = -1; }
    InstallerFile(const InstallerFile&) = delete;
    InstallerFile& operator=(const InstallerFile&) = delete;
    InstallerFile& operator=(InstallerFile&&) = delete;

    const std::string& path() const { return path_; }
    // Failure text: "failed to write whole buffer" or the system error.
    common::DoneOrFailure write_all(std::span<const std::uint8_t> bytes);
    // Flushes to disk and closes the writing handle.
    common::DoneOrFailure close();

private:
    std::string path_;
    int fd_;
};

// Creates the file exclusively in the private folder (made if missing, refused if it is a
// link, not the service's, or writable by others). Failure: the system error text.
common::Outcome<InstallerFile> create_installer_file(const std::string& file_name);

class RunningInstaller {
public:
    explicit RunningInstaller(int pid) : pid_(pid) {}
    int pid() const { return pid_; }

private:
    int pid_;
};

// Opens the written file without following links, checks that it holds exactly
// `expected`, and starts that open file with `arguments` (inheriting environment, working
// folder and standard handles). Failure: the system error text or why the check failed.
common::Outcome<RunningInstaller> start_installer(const InstallerFile& file, std::span<const std::uint8_t> expected,
                                                  const std::vector<std::string>& arguments);

struct PollResult {
    bool running = false;
    std::optional<int> exit_code;  // when ended; empty when ended by a signal
    std::string error;             // the state could not be read
};
PollResult poll_installer(const RunningInstaller& installer);

// Ends the process and waits for it; failures are ignored.
void terminate_installer(const RunningInstaller& installer);

}  // namespace platform::installer
