/*
 * Starts a downloaded program only if the file on disk still holds the expected bytes. A caller
 * opens the folder, creates the file in it, writes it and closes it, then asks for the start,
 * which opens the file read-only, compares it and forks. The child runs that same descriptor, so a
 * path replaced after the check makes no difference. A close-on-exec pipe tells the parent whether
 * exec worked.
 */
#include "core/verified_exec/verified_exec.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/os_error/os_error.hpp"

extern char** environ;

namespace verified_exec {
namespace {

Started start_failed(int code) { return {-1, os_error::text(code)}; }

// Re-reads the open file and compares it with what was verified.
bool holds_exactly(int fd, std::span<const std::uint8_t> expected) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<std::size_t>(info.st_size) != expected.size()) {
    return false;
  }
  std::uint8_t buffer[65536];
  std::size_t offset = 0;
  // pread leaves the file offset alone. When reads are full, 150000 bytes arrive as 65536, 65536
  // and 18928; a read of 0 means the file shrank and counts as a mismatch.
  while (offset < expected.size()) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || std::memcmp(buffer, expected.data() + offset, static_cast<std::size_t>(n)) != 0)
      return false;
    offset += static_cast<std::size_t>(n);
  }
  return true;
}

[[noreturn]] void exec_in_child(int file_fd, int report_fd, char* const* argv, ChildSetup setup) {
  // Only async-signal-safe calls between fork and exec.
  sigset_t none;
  // The signal mask and ignored signals both survive exec, so the started program would otherwise
  // inherit the parent's.
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  if (setup.default_sigpipe) ::signal(SIGPIPE, SIG_DFL);
  if (setup.new_session) ::setsid();
  // A script installer is read by its interpreter through /dev/fd, so the handle stays open.
  ::fcntl(file_fd, F_SETFD, 0);
  ::fexecve(file_fd, argv, environ);
  // Reached only when exec failed. The write below could change errno, so it is saved first.
  const int error = errno;
  [[maybe_unused]] const ssize_t written = ::write(report_fd, &error, sizeof error);
  ::_exit(127);
}

Started start_open_file(int fd, const std::string& shown_path, const std::vector<std::string>& arguments,
                        ChildSetup setup) {
  // Built before the fork, since the child may not allocate. The strings are complete before
  // pointers into them are taken, as growth would move them.
  std::vector<std::string> argv_text{shown_path};
  argv_text.insert(argv_text.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& argument : argv_text) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return start_failed(errno);
  const pid_t pid = ::fork();
  if (pid == 0) exec_in_child(fd, report[1], argv.data(), setup);
  // close may change errno. The parent's write end has to go, or the read below would never see
  // the end of the pipe.
  const int fork_error = errno;
  ::close(report[1]);
  if (pid < 0) {
    ::close(report[0]);
    return start_failed(fork_error);
  }
  int exec_error = 0;
  ssize_t n = 0;
  do {
    n = ::read(report[0], &exec_error, sizeof exec_error);
  } while (n < 0 && errno == EINTR);
  ::close(report[0]);
  // A full int is the child's errno, and the failed child is reaped here. End of file means exec
  // closed the pipe, and the caller gets a running child that it must wait for itself.
  if (n == static_cast<ssize_t>(sizeof exec_error)) {
    ::waitpid(pid, nullptr, 0);
    return start_failed(exec_error);
  }
  return {pid, {}};
}

}  // namespace

OpenedFolder open_private_folder(const std::string& folder) {
  ::mkdir(folder.c_str(), 0700);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return {-1, false, os_error::text(errno)};
  struct stat info {};
  // Tested on the open descriptor, not on the path. Mode 0755 passes, while 0775 is refused for
  // its group write bit.
  if (::fstat(fd, &info) != 0 || info.st_uid != ::geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    ::close(fd);
    return {-1, true, {}};
  }
  return {fd, false, {}};
}

int create_new_file(int folder_fd, const std::string& name) {
  return ::openat(folder_fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0700);
}

std::optional<std::string> write_all(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return os_error::text(errno);
    if (n == 0) return "failed to write whole buffer";
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return std::nullopt;
}

Started start_verified_file(int folder_fd, const std::string& name, const std::string& shown_path,
                            std::span<const std::uint8_t> expected, const std::vector<std::string>& arguments,
                            ChildSetup setup) {
  const int fd = ::openat(folder_fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return start_failed(errno);
  Started started = holds_exactly(fd, expected)
                        ? start_open_file(fd, shown_path, arguments, setup)
                        : Started{-1, "the installer file no longer holds the verified download"};
  ::close(fd);
  return started;
}

}  // namespace verified_exec
