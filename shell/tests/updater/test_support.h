#pragma once
// Helpers of the updater tests: temporary folders, child processes, a fake
// socket server, and minisign signing through Debian's minisign program.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace updater_test {

// A fresh folder, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::string& text);
bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(10));

// A program started with extra environment, its output in `log`, in a process group of its
// own. Destroying it ends the whole group (SIGTERM, then SIGKILL after 10 s) and reaps the
// program, so nothing it started outlives the test, whether the test passed or failed.
class ChildProcess {
 public:
  ChildProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
               const std::filesystem::path& log);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  int pid() const { return pid_; }
  // Closes its standard input (the service manager then stops the service).
  void close_input();
  // Exit code, or -1 when it did not end within the limit.
  int wait(std::chrono::milliseconds limit);

 private:
  int pid_ = -1;
  int group_ = -1;
  int input_ = -1;
};

// Runs a command and answers its exit code; output goes to `log` when given.
int run(const std::vector<std::string>& argv, const std::filesystem::path& log = {});

// A Unix socket server inside the test process: every connection is read
// until `request_bytes` arrived or the client is done, then answered by
// `reply_for(n)` (n counts connections from 0) after `delay_for(n)`.
class FakeSocketServer {
 public:
  FakeSocketServer(const std::filesystem::path& socket_path, std::function<std::string(int)> reply_for,
                   std::function<std::chrono::milliseconds(int)> delay_for = {});
  ~FakeSocketServer();
  int connections() const { return connections_.load(); }
  // Bytes the clients wrote, over all connections.
  std::size_t bytes_received() const { return received_.load(); }

 private:
  void serve();
  int listener_ = -1;
  std::filesystem::path path_;
  std::function<std::string(int)> reply_for_;
  std::function<std::chrono::milliseconds(int)> delay_for_;
  std::atomic<int> connections_{0};
  std::atomic<std::size_t> received_{0};
  std::atomic<bool> stopping_{false};
  std::vector<std::thread> handlers_;
  std::mutex handlers_mutex_;
  std::thread acceptor_;
};

// A minisign key pair made with `minisign -G -W` in `folder`.
struct SigningKey {
  std::filesystem::path secret_key;
  std::string public_key_base64;  // base64 of the .pub file, as built into programs
};
SigningKey make_signing_key(const std::filesystem::path& folder, const std::string& name);
// base64 of the .minisig file for `file`.
std::string sign_file(const SigningKey& key, const std::filesystem::path& file);

std::string base64(const std::string& bytes);

}  // namespace updater_test
