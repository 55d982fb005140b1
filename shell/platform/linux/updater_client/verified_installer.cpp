#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "updater_client/os_error.h"
#include "updater_client/update_platform.h"

extern char** environ;

namespace updater_client {
namespace {

runtime::Status os_failure(int code) { return runtime::Status::fail(OsError{code}.text()); }

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Made if missing; it must be a real folder of ours that no one else may
// write, or someone could swap the installer between the check and the start.
runtime::Status open_private_folder(const std::filesystem::path& folder, int& out) {
  std::error_code ignored;
  std::filesystem::create_directories(folder.parent_path(), ignored);
  ::mkdir(folder.c_str(), 0700);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return os_failure(errno);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || info.st_uid != ::geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    ::close(fd);
    return runtime::Status::fail("the update folder " + folder.string() + " is not private to this user");
  }
  out = fd;
  return runtime::ok_status();
}

// The name holds nothing from the server.
std::string fresh_file_name() {
  static std::atomic<unsigned> counter{0};
  return "quorvelant_update_" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
}

runtime::Status write_new_file(int folder_fd, const std::string& name, std::span<const std::uint8_t> bytes) {
  Fd file(::openat(folder_fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0700));
  if (file.get() < 0) return os_failure(errno);
  while (!bytes.empty()) {
    const ssize_t n = ::write(file.get(), bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? os_failure(errno) : runtime::Status::fail("failed to write whole buffer");
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  if (::fsync(file.get()) != 0) return os_failure(errno);
  return runtime::ok_status();
}

bool holds_exactly(int fd, std::span<const std::uint8_t> expected) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<std::size_t>(info.st_size) != expected.size()) {
    return false;
  }
  std::uint8_t buffer[65536];
  std::size_t offset = 0;
  while (offset < expected.size()) {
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
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  ::setsid();  // the installer outlives the program it replaces
  // A script is read by its interpreter through /dev/fd, so the handle stays open.
  ::fcntl(file_fd, F_SETFD, 0);
  ::fexecve(file_fd, argv, environ);
  const int error = errno;
  [[maybe_unused]] const ssize_t written = ::write(report_fd, &error, sizeof error);
  ::_exit(127);
}

runtime::Status start_open_file(int fd, const std::string& shown_path, const std::vector<std::string>& arguments) {
  std::vector<std::string> argv_text{shown_path};
  argv_text.insert(argv_text.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& argument : argv_text) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return os_failure(errno);
  const pid_t pid = ::fork();
  if (pid == 0) exec_in_child(fd, report[1], argv.data());
  const int fork_error = errno;
  ::close(report[1]);
  if (pid < 0) {
    ::close(report[0]);
    return os_failure(fork_error);
  }
  int exec_error = 0;
  ssize_t n = 0;
  do {
    n = ::read(report[0], &exec_error, sizeof exec_error);
  } while (n < 0 && errno == EINTR);
  ::close(report[0]);
  if (n == static_cast<ssize_t>(sizeof exec_error)) {
    ::waitpid(pid, nullptr, 0);
    return os_failure(exec_error);
  }
  return runtime::ok_status();
}

}  // namespace

runtime::Status start_verified_installer(const std::filesystem::path& folder, std::span<const std::uint8_t> verified,
                                         const std::vector<std::string>& arguments) {
  int folder_fd = -1;
  if (auto opened = open_private_folder(folder, folder_fd); !opened.is_ok()) return opened;
  Fd folder_handle(folder_fd);
  const std::string name = fresh_file_name();
  if (auto written = write_new_file(folder_fd, name, verified); !written.is_ok()) return written;
  Fd file(::openat(folder_fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (file.get() < 0) return os_failure(errno);
  if (!holds_exactly(file.get(), verified)) {
    return runtime::Status::fail("the installer file no longer holds the verified download");
  }
  return start_open_file(file.get(), (folder / name).string(), arguments);
}

}  // namespace updater_client
