/*
 * Keeps an installer in a private folder and runs it as a child process. Creating, cleaning up and
 * starting each open and check the folder anew through open_private_folder, then work from that
 * descriptor. A caller creates the file, writes it, closes it and starts it, then polls the
 * returned pid until the child has ended, or terminates it. No table of children is kept here: the
 * polls are answered by the kernel through waitpid.
 */
#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "core/installer_run/installer_files.hpp"
#include "core/os_error/os_error.hpp"
#include "core/verified_exec/verified_exec.hpp"

namespace installer_run {
namespace {

constexpr std::string_view installer_prefix = "quorvelant_update_";
constexpr std::string_view installer_suffix = ".exe";

std::string environment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value ? std::string(value) : std::string();
}

struct OpenedFolder {
  int fd = -1;
  std::string error;
};

// The folder must be a real folder (not a link), belong to this user and be writable by
// nobody else, so that no one can swap the installer after verification.
OpenedFolder open_private_folder(const Folder& folder) {
  const std::string& path = folder.path;
  // Creates missing parents: for "/var/cache/x" these are "/var" and "/var/cache", the search
  // starting at 1 to pass over the root slash. The last folder is left to verified_exec. Results
  // are ignored because existing parents are normal and a real failure shows when the folder is
  // opened.
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    ::mkdir(path.substr(0, slash).c_str(), 0755);
  }
  const auto opened = verified_exec::open_private_folder(path);
  if (opened.not_private)
    return {-1, folder.described_as + " " + path + " is not private to " + folder.owner};
  if (opened.fd < 0) return {-1, opened.error};
  return {opened.fd, {}};
}

}  // namespace

Folder choose_folder(const FolderChoice& choice) {
  Folder folder{{}, choice.described_as, choice.owner};
  if (auto configured = environment(choice.override_variable); !configured.empty()) {
    folder.path = configured;
  } else if (auto cache = environment("CACHE_DIRECTORY"); choice.service && !cache.empty()) {
    // The variable can list several folders separated by colons; the first one is taken.
    folder.path = cache.substr(0, cache.find(':'));
  } else if (choice.service && ::geteuid() == 0) {
    folder.path = "/var/cache/" + choice.cache_subfolder;
  } else if (auto xdg = environment("XDG_CACHE_HOME"); !xdg.empty()) {
    folder.path = xdg + "/" + choice.cache_subfolder;
  } else {
    const auto home = environment("HOME");
    folder.path = (home.empty() ? "/tmp" : home) + "/.cache/" + choice.cache_subfolder;
  }
  return folder;
}

std::string installer_path(const Folder& folder, const std::string& file_name) {
  return folder.path + "/" + file_name;
}

void remove_previous_installers(const Folder& folder) {
  const auto opened = open_private_folder(folder);
  if (opened.fd < 0) return;
  // closedir also closes the descriptor a listing was made from, so the listing gets a duplicate
  // and opened.fd stays usable for unlinkat.
  DIR* listing = ::fdopendir(::dup(opened.fd));
  if (listing) {
    while (const dirent* entry = ::readdir(listing)) {
      const std::string_view name = entry->d_name;
      if (name.size() >= installer_prefix.size() + installer_suffix.size() &&
          name.starts_with(installer_prefix) && name.ends_with(installer_suffix)) {
        ::unlinkat(opened.fd, entry->d_name, 0);
      }
    }
    ::closedir(listing);
  }
  ::close(opened.fd);
}

InstallerFile::~InstallerFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> InstallerFile::write_all(std::span<const std::uint8_t> bytes) {
  return verified_exec::write_all(fd_, bytes);
}

std::optional<std::string> InstallerFile::close() {
  if (fd_ < 0) return std::nullopt;
  const int synced = ::fsync(fd_);
  // Saved because ::close may overwrite errno; a sync error is reported ahead of a close error.
  // fd_ becomes -1 even when closing fails, since Linux has released the descriptor by then, so a
  // second call or the destructor does nothing.
  const int sync_error = errno;
  const int closed = ::close(fd_);
  fd_ = -1;
  if (synced != 0) return os_error::text(sync_error);
  if (closed != 0) return os_error::text(errno);
  return std::nullopt;
}

CreatedFile create_installer_file(const Folder& folder, const std::string& file_name) {
  const auto opened = open_private_folder(folder);
  if (opened.fd < 0) return {std::nullopt, opened.error};
  const int fd = verified_exec::create_new_file(opened.fd, file_name);
  // Saved before the folder is closed, which may change errno.
  const int error = errno;
  ::close(opened.fd);
  if (fd < 0) return {std::nullopt, os_error::text(error)};
  return {InstallerFile(folder, file_name, fd), {}};
}

StartedInstaller start_installer(const InstallerFile& file, std::span<const std::uint8_t> expected,
                                 const std::vector<std::string>& arguments, ChildSetup setup) {
  const auto opened = open_private_folder(file.folder());
  if (opened.fd < 0) return {-1, opened.error};
  // The default SIGPIPE undoes a starter that ignores it.
  const auto started =
      verified_exec::start_verified_file(opened.fd, file.name(), file.path(), expected, arguments,
                                         {.new_session = setup.new_session, .default_sigpipe = true});
  ::close(opened.fd);
  return {started.pid, started.error};
}

// The poll that sees the child end also reaps it, so the outcome is delivered once and a later
// poll gets waitpid's error. A child ended by a signal leaves running false and the other two
// fields empty.
PollResult poll_installer(int pid) {
  PollResult result;
  int status = 0;
  const pid_t done = ::waitpid(pid, &status, WNOHANG);
  if (done == 0) {
    result.running = true;
  } else if (done < 0) {
    result.error = os_error::text(errno);
  } else if (WIFEXITED(status)) {
    result.exit_code = WEXITSTATUS(status);
  }
  return result;
}

// SIGKILL can't be caught or ignored, and the wait reaps the child, which would otherwise stay a
// zombie. The pid must come from a successful start: kill takes -1 as every process the caller may
// signal.
void terminate_installer(int pid) {
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
}

}  // namespace installer_run
