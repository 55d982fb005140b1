#pragma once
// A downloaded installer's file and process, for the service and the desktop program's
// self-update. On Linux files live in a folder only the program's user can write, are
// created exclusively and never through a link, and the process is started from the very
// file that was checked to hold the verified bytes. On Windows the folder is the account's
// temporary folder and the service's platform layer implements this header.
// Failure texts are "<system message> (os error <code>)" unless stated otherwise.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace installer_run {

// Where a program keeps its installers, and how its refusal of that folder reads.
struct Folder {
  std::string path;
  std::string described_as;  // "installer folder": "<described_as> <path> is not private to <owner>"
  std::string owner;
};

// Linux: the folder named by `override_variable` when set; for a service, systemd's
// CACHE_DIRECTORY, then /var/cache/<cache_subfolder> when running as root; then
// $XDG_CACHE_HOME/<cache_subfolder>, else ~/.cache/<cache_subfolder>.
// Windows: the temporary folder (GetTempPath2W where offered, else GetTempPathW).
struct FolderChoice {
  std::string override_variable;
  std::string cache_subfolder;
  bool service = false;
  std::string described_as;
  std::string owner;
};
Folder choose_folder(const FolderChoice& choice);

// Folder and file name joined, as logged and as the installer is started.
std::string installer_path(const Folder& folder, const std::string& file_name);

// Removes every "quorvelant_update_*.exe" of the folder; failures are ignored.
void remove_previous_installers(const Folder& folder);

class InstallerFile {
 public:
  InstallerFile(Folder folder, std::string name, int fd)
      : folder_(std::move(folder)), name_(std::move(name)), fd_(fd) {}
  ~InstallerFile();
  InstallerFile(InstallerFile&& other) noexcept
      : folder_(std::move(other.folder_)), name_(std::move(other.name_)), fd_(other.fd_) {
    other.fd_ = -1;
  }
  InstallerFile(const InstallerFile&) = delete;
  InstallerFile& operator=(const InstallerFile&) = delete;
  InstallerFile& operator=(InstallerFile&&) = delete;

  const Folder& folder() const { return folder_; }
  const std::string& name() const { return name_; }
  std::string path() const { return installer_path(folder_, name_); }
  // Failure: "failed to write whole buffer" or the system error.
  [[nodiscard]] std::optional<std::string> write_all(std::span<const std::uint8_t> bytes);
  // Flushes to disk and closes the writing handle.
  [[nodiscard]] std::optional<std::string> close();

 private:
  Folder folder_;
  std::string name_;
  int fd_;
};

struct CreatedFile {
  std::optional<InstallerFile> file;
  std::string error;  // when there is no file
};

// Creates the file exclusively (on Linux in the private folder, made if missing and
// refused when it is a link, not the user's, or writable by others).
CreatedFile create_installer_file(const Folder& folder, const std::string& file_name);

struct ChildSetup {
  bool new_session = false;  // the installer outlives the program that started it
};

struct StartedInstaller {
  int pid = -1;
  std::string error;  // when pid is -1
};

// Opens the written file without following links, checks that it holds exactly
// `expected` ("the installer file no longer holds the verified download" if not), and
// starts that open file with `arguments`, inheriting environment, working folder and
// standard handles.
StartedInstaller start_installer(const InstallerFile& file, std::span<const std::uint8_t> expected,
                                 const std::vector<std::string>& arguments, ChildSetup setup);

struct PollResult {
  bool running = false;
  std::optional<int> exit_code;  // when ended; empty when ended by a signal
  std::string error;             // the state could not be read
};
PollResult poll_installer(int pid);

// Ends the process with exit code 1 and waits for it; failures are ignored.
void terminate_installer(int pid);

}  // namespace installer_run
