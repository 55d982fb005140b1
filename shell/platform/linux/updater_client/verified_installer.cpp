/*
 * Writes installer bytes that were already verified into a new file in a private folder and starts
 * that file. The folder is opened first, and its descriptor is used for both creating and starting
 * the file, so both steps act on the same folder even if its path is changed in between. The first
 * step that fails ends the sequence with its error text.
 */
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "quorvelant/verified_exec.hpp"
#include "updater_client/os_error.h"
#include "updater_client/update_platform.h"

namespace updater_client {
namespace {

runtime::Status os_failure(int code) { return runtime::Status::fail(OsError{code}.text()); }

// Owns one descriptor and closes it on scope exit. Copying is disabled because two owners would
// close the same number twice.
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
  // An error in making the parent folders is dropped here, because opening the folder afterwards
  // fails and gives the reason.
  std::error_code ignored;
  std::filesystem::create_directories(folder.parent_path(), ignored);
  const auto opened = verified_exec::open_private_folder(folder.string());
  if (opened.not_private) {
    return runtime::Status::fail("the update folder " + folder.string() + " is not private to this user");
  }
  if (opened.fd < 0) return runtime::Status::fail(opened.error);
  out = opened.fd;
  return runtime::ok_status();
}

// The name holds nothing from the server.
std::string fresh_file_name() {
  // Process id plus counter: process 4711 gets names ending in _4711_0, then _4711_1.
  static std::atomic<unsigned> counter{0};
  return "quorvelant_update_" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
}

// The descriptor is closed on return, before the file is started; Linux refuses to execute a file
// that is still open for writing.
runtime::Status write_new_file(int folder_fd, const std::string& name, std::span<const std::uint8_t> bytes) {
  Fd file(verified_exec::create_new_file(folder_fd, name));
  if (file.get() < 0) return os_failure(errno);
  if (auto failure = verified_exec::write_all(file.get(), bytes)) return runtime::Status::fail(std::move(*failure));
  // Forces the data to disk, so a write error that was held back appears here and not after the
  // start.
  if (::fsync(file.get()) != 0) return os_failure(errno);
  return runtime::ok_status();
}

}  // namespace

runtime::Status start_verified_installer(const std::filesystem::path& folder, std::span<const std::uint8_t> verified,
                                         const std::vector<std::string>& arguments) {
  int folder_fd = -1;
  if (auto opened = open_private_folder(folder, folder_fd); !opened.is_ok()) return opened;
  // Takes ownership of the descriptor and keeps it open until the start call has returned.
  Fd folder_handle(folder_fd);
  const std::string name = fresh_file_name();
  if (auto written = write_new_file(folder_fd, name, verified); !written.is_ok()) return written;
  // setsid: the installer outlives the program it replaces.
  const auto started = verified_exec::start_verified_file(folder_fd, name, (folder / name).string(), verified,
                                                          arguments, {.new_session = true});
  if (started.pid < 0) return runtime::Status::fail(started.error);
  return runtime::ok_status();
}

}  // namespace updater_client
